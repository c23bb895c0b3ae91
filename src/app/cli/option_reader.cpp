/*
 * Ties each command option, by name, to a variable that belongs to the caller, then walks the
 * argument list once. Option values and switches are written straight into those variables, and
 * plain values are appended to a list in their order. value() and flag() register options and
 * return the reader, so registrations chain; they must all come before read(). Usage messages
 * share one layout through usageError. outputSparesInputs compares resolved paths so that an
 * output file can never be one of the command's inputs.
 */
#include "app/cli/option_reader.h"

#include "foundation/path_utils.h"

#include <QTextStream>

#include <algorithm>

namespace Cli {

OptionReader &OptionReader::value(const char *name, QString &target)
{
    // Each Option holds exactly one of the two pointers. read() tells them apart by the flag
    // pointer, and the target must still exist when read() runs.
    m_options.append({QLatin1String(name), &target, nullptr});
    return *this;
}

OptionReader &OptionReader::flag(const char *name, bool &target)
{
    m_options.append({QLatin1String(name), nullptr, &target});
    return *this;
}

bool OptionReader::read(const QStringList &args, qsizetype maxValues, QStringList &values, QTextStream &err) const
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // This is a linear search by exact name. If a name is registered twice, the first
        // registration wins; if an option is given twice on the command line, the later value
        // overwrites the earlier one.
        const auto option = std::find_if(m_options.begin(), m_options.end(),
                                         [&](const Option &o) { return o.name == arg; });
        QString problem;
        // Unknown "--" options are rejected before any counting. With maxValues 2, "a b c" fails
        // on "c" even though "a" and "b" were already stored.
        if (option == m_options.end()) {
            if (arg.startsWith(QLatin1String("--")))
                problem = QStringLiteral("unknown option \"%1\"").arg(arg);
            else if (values.size() >= maxValues)
                problem = QStringLiteral("unexpected argument \"%1\"").arg(arg);
            else
                values << arg;
        } else if (option->flag) {
            *option->flag = true;
        } else {
            *option->value = i + 1 < args.size() ? args[++i] : QString();
            // The next argument is taken whatever it is, even "--json". An empty value, whether
            // typed as "" or missing at the end of the list, is a usage error.
            if (option->value->isEmpty())
                problem = QStringLiteral("%1 needs a value").arg(arg);
        }
        if (!problem.isEmpty()) {
            usageError(problem, err);
            return false;
        }
    }
    return true;
}

void OptionReader::usageError(const QString &problem, QTextStream &err) const
{
    err << "tellavine-cli " << m_command << ": " << problem << "; see tellavine-cli " << m_command << " --help\n";
}

void OptionReader::complainAbout(const QString &option, const QString &value, const QString &expected,
                                 QTextStream &err) const
{
    usageError(QStringLiteral("%1 takes %2, not \"%3\"").arg(option, expected, value), err);
}

bool outputSparesInputs(const QString &command, const QString &out, const QStringList &inputs, QTextStream &err)
{
    // The output path is resolved once; each non-empty input is then resolved and compared with
    // it, so "./x.ged" and an absolute path to the same file match.
    const QString real = PathUtils::realPath(out);
    for (const QString &input : inputs)
        if (!input.isEmpty() && PathUtils::realPath(input) == real) {
            err << "tellavine-cli " << command << ": " << out << " would overwrite the input " << input
                << "; choose another file to write\n";
            return false;
        }
    return true;
}

} // namespace Cli
