// `tellavine-cli nearby FILE ID --png OUT [--width W --height H] [--project P]`: the nearby-family
// drawing of a person, as the "Nearby family" page shows it, written as a PNG.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/option_reader.h"
#include "app/cli/report_settings.h"
#include "checks/known_errors.h"

#include "foundation/picture_file.h"
#include "model/clock.h"
#include "platform/headless_shell.h"
#include "tableau/family_paint_area.h"

#include <QPainter>
#include <QTextStream>

namespace Cli {

// Trims the ID and drops one "@" at each end; defined in person_command.cpp.
QString bareID(QString id); // person_command.cpp

namespace {

// The output stream goes unused: the result is the PNG file, and all messages go to err.
int runNearby(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(QStringLiteral("nearby"), args, project, err))
        return exitUsage;
    QStringList values;
    QString png;
    // The help text calls these the smallest size of the picture. A height of 0 is allowed and is
    // the default, while a width must be at least 1.
    int width = 816, height = 0;
    // Each option consumes its value through next(), which moves i on, so the value is never read
    // again as a plain argument.
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // At the end of the list this returns an empty string. --png rejects it, and toInt on it
        // clears ok, so "--width" as the last argument is a usage error.
        auto next = [&]() -> QString { return i + 1 < args.size() ? args[++i] : QString(); };
        bool ok = true;
        if (a == QLatin1String("--png")) {
            png = next();
            ok = !png.isEmpty();
        } else if (a == QLatin1String("--width")) {
            width = next().toInt(&ok);
            ok = ok && width > 0 && width <= 20000;
        } else if (a == QLatin1String("--height")) {
            height = next().toInt(&ok);
            ok = ok && height >= 0 && height <= 20000;
        } else if (a.startsWith(QLatin1String("--")) || values.size() == 2) {
            ok = false;
        } else {
            values << a;
        }
        // The message names `a`, which is the option itself when its value is missing or out of
        // range; for example "--width 0" reports "--width".
        if (!ok) {
            err << "tellavine-cli nearby: unexpected or incomplete argument \"" << a
                << "\"; see tellavine-cli nearby --help\n";
            return exitUsage;
        }
    }
    // FILE, ID and --png are all required; --width and --height keep their defaults when they are
    // not given.
    if (values.size() < 2 || png.isEmpty()) {
        err << "tellavine-cli nearby: missing arguments; see tellavine-cli nearby --help\n";
        return exitUsage;
    }
    // The PNG may not be FILE, FILE's known-errors file or the project file. An empty project name
    // is skipped in the comparison.
    if (!outputSparesInputs(QStringLiteral("nearby"), png, {values[0], TknownErrorsList::fileFor(values[0]), project}, err))
        return exitUsage;
    ModelSession session;
    Program &p = session.program();
    QString error;
    // With the report settings, as the chart command reads them: the privacy rules' stand-in
    // phrases come from the report language.
    if (!applyReportSettings(p, project, error, err) || !session.open(values[0], error)) {
        err << "tellavine-cli nearby: " << error << '\n';
        return exitBadInput;
    }
    // The ID is trimmed and loses one "@" at each end, as in the other commands.
    const QString id = bareID(values[1]);
    Tindividual *person = p.persons.Retrieve(id);
    if (!person) {
        err << "tellavine-cli nearby: " << values[0] << ": no person with ID " << id << '\n';
        return exitBadInput;
    }
    QtTextMetrics metrics;
    TfamilyPaintArea area(metrics);
    // Labels, colours and prepositions are read from the program after the project settings have
    // been applied, so --project colours reach the picture.
    area.labels = FamilyLabels::fromCatalogue(p.ui);
    area.maleColor = p.globals.MaleColor;
    area.femaleColor = p.globals.FemaleColor;
    area.bgColor = p.globals.bgColor;
    area.prepositions = p.globals.prepositions;
    // The picture is a file the user hands out: the persons the privacy rules hide are drawn as in
    // the chart command's picture, and a hidden focus is named in the title by the stand-in.
    area.published = Privacy::Rules::fromGlobals(p.globals, ModelClock::currentYear());
    // The requested size is a minimum. area.paintSize, which is used below for the picture, can
    // turn out larger so that every box fits.
    area.ConstructFamily(person, QSize(width, height));

    // The painter callback draws the whole area onto the picture. Failures such as an oversized
    // picture come back as a Status rather than stopping the program.
    const Status written = PictureFile::write({png, "PNG", area.paintSize, TextFonts::dotsPerMeter},
                                              [&](QPainter &painter) { area.drawAll(painter); }, p.ui,
                                              QStringLiteral("nearby --png"));
    if (!written) {
        err << "tellavine-cli nearby: " << plainMessageText(written.error()) << '\n';
        return exitBadInput;
    }
    return exitOk;
}

} // namespace

Command nearbyCommand()
{
    return {QStringLiteral("nearby"), QStringLiteral("draw the nearby family of a person into a PNG"),
            QStringLiteral("Usage: tellavine-cli nearby FILE ID --png OUT [--width W --height H]\n"
                           "                           [--project P]\n"
                           "\n"
                           "Reads the GEDCOM file FILE as the program does and draws the person ID with\n"
                           "parents, grandparents, partners and children as the \"Nearby family\" page shows\n"
                           "them, into the PNG file OUT.\n"
                           "\n"
                           "Options:\n"
                           "  --png OUT             the picture to write; the old OUT stays until the new\n"
                           "                        picture is complete. The picture hides what the\n"
                           "                        privacy rules hide, as the chart command's picture\n"
                           "                        does: a hidden person's box shows the name only when\n"
                           "                        the rules reveal names, the sex colour only when they\n"
                           "                        reveal the sex; a hidden focus person's name in the\n"
                           "                        title is the stand-in (\"a private person\")\n"
                           "  --width W --height H  the smallest size of the picture in pixels (default:\n"
                           "                        816 wide, as high as the drawing); the picture grows\n"
                           "                        to hold every box\n"
                           "  --project P           apply the settings of the parameter file P (its colours\n"
                           "                        among them) before FILE is read\n"
                           "\n"
                           "An ID that FILE does not hold, or a picture of more than 100 million\n"
                           "pixels, ends with exit status 1; an OUT that names FILE or P ends with exit\n"
                           "status 2."),
            runNearby};
}

} // namespace Cli
