#include "app/cli/option_reader.h"

#include "foundation/path_utils.h"

#include <QTextStream>

#include <algorithm>

namespace Cli {

OptionReader &OptionReader::value(const char *name, QString &target)
{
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
        const auto option = std::find_if(m_options.begin(), m_options.end(),
                                         [&](const Option &o) { return o.name == arg; });
        bool ok = true;
        if (option == m_options.end()) {
            ok = !arg.startsWith(QLatin1String("--")) && values.size() < maxValues;
            if (ok)
                values << arg;
        } else if (option->flag) {
            *option->flag = true;
        } else {
            *option->value = i + 1 < args.size() ? args[++i] : QString();
            ok = !option->value->isEmpty();
        }
        if (!ok) {
            complainAbout(arg, err);
            return false;
        }
    }
    return true;
}

void OptionReader::complainAbout(const QString &argument, QTextStream &err) const
{
    err << "tellavine-cli " << m_command << ": unexpected or incomplete argument \"" << argument
        << "\"; see tellavine-cli " << m_command << " --help\n";
}

bool outputSparesInputs(const QString &command, const QString &out, const QStringList &inputs, QTextStream &err)
{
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
