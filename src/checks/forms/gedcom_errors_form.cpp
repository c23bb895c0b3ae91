/*
 * Runs the error-pages window. A web view made on first use shows either a page file from the page
 * folder or generated HTML, and its link clicks are routed back through ProcessGedcomErrorsLink.
 * Only file pages hold tick boxes, so m_pageHasBoxes and m_pageReady gate every script call. After
 * a file page loads, informBrowser writes the known-errors list into its boxes, and only then is
 * the page marked ready. Before a link is followed or the window closes, the tick states are read
 * back into that list. Asynchronous callbacks hold a QPointer, so a window deleted in the meantime
 * is not touched.
 */
#include "checks/forms/gedcom_errors_form.h"

#include "checks/known_errors.h"
#include "checks/tick_box_script.h"
#include "platform/forms/web_view.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>

#include <memory>

namespace {

// Wraps a body in a minimal UTF-8 page; these pages carry notices and merge instructions and have
// no tick boxes.
QString standInPage(const QString &body)
{
    return QLatin1String("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                         "<style>body, td { font-family: Verdana, sans-serif; font-size: 10pt }</style></head><body>")
        + body + QLatin1String("</body></html>");
}

} // namespace

TGedcomErrorsForm::TGedcomErrorsForm(TknownErrorsList &known, std::function<QString(const QString &)> uiText,
                                     QWidget *parent)
    : QWidget(parent, Qt::Window), m_known(known), m_uiText(std::move(uiText))
{
    setObjectName(QStringLiteral("GedcomErrorsForm"));
    resize(700, 500);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    openWebPage = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    // Ctrl+P prints the page shown; printPage ignores it until the page is ready.
    auto *print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(print, &QShortcut::activated, this, &TGedcomErrorsForm::printPage);
}

TGedcomErrorsForm::~TGedcomErrorsForm() = default;

// An empty folder stays empty, with no slash added, and callers test for that; "a/b" becomes
// "a/b/".
QString TGedcomErrorsForm::folder() const
{
    QString f = pageFolder ? pageFolder() : QString();
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

void TGedcomErrorsForm::makeBrowser()
{
    // Only one view is ever made; later calls reuse it together with the connections made here.
    if (m_browser)
        return;
    m_browser = new TwebView(this);
    m_browser->onLinkClicked = [this](const QUrl &url) {
        // The clicked URL is turned into a link relative to the page folder before it is deferred.
        const QString link = ErrorPageLinks::linkOf(url, folder());
        // Followed after the browser has had its answer: the tick boxes are read first.
        QTimer::singleShot(0, this, [this, link] { ProcessGedcomErrorsLink(link); });
        return true;
    };
    // For a file page, readiness and pageLoaded(true) wait until informBrowser has set the boxes;
    // a text page is ready at once. A failed load leaves m_pageReady false.
    connect(m_browser, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!ok) {
            Q_EMIT pageLoaded(false);
            return;
        }
        if (m_pageHasBoxes) {
            informBrowser();
            return;
        }
        m_pageReady = true;
        Q_EMIT pageLoaded(true);
    });
    layout()->addWidget(m_browser);
}

void TGedcomErrorsForm::ShowGedcomErrorsFile(const QString &file)
{
    // "p.htm#x" loads p.htm and scrolls to anchor x; only the part before the first "#" is looked
    // for on disk.
    const qsizetype hash = file.indexOf(QLatin1Char('#'));
    const QString name = hash < 0 ? file : file.left(hash);
    const QString path = folder() + name;
    // With no folder, or no such file (a run that found nothing), a notice is shown instead.
    if (folder().isEmpty() || !QFileInfo(path).isFile()) {
        showText(standInPage(m_uiText(QStringLiteral("NoGedcomErrorPages"))));
    } else {
        makeBrowser();
        m_shownFile = name;
        m_shownText.clear();
        m_pageHasBoxes = true;
        // Not ready until loadFinished and informBrowser have both run, so no ticks are read from
        // a page that is still loading.
        m_pageReady = false;
        QUrl url = QUrl::fromLocalFile(path);
        if (hash >= 0)
            url.setFragment(file.mid(hash + 1));
        m_browser->load(url);
    }
    // Both branches show and raise the window.
    show();
    raise();
}

void TGedcomErrorsForm::showEvent(QShowEvent *event)
{
    // The UI texts are loaded at start-up, after the window was built.
    setWindowTitle(m_uiText(QStringLiteral("GedcomErrorsCaption")));
    QWidget::showEvent(event);
}

void TGedcomErrorsForm::showText(const QString &html)
{
    makeBrowser();
    m_shownFile.clear();
    m_shownText = html;
    m_pageHasBoxes = false;
    m_pageReady = false;
    // The base URL lets relative links resolve against the page folder; with no folder, the
    // temporary directory is used.
    m_browser->loadHtmlText(html, QUrl::fromLocalFile(folder().isEmpty() ? QDir::tempPath() + QLatin1Char('/') : folder()));
}

void TGedcomErrorsForm::ProcessGedcomErrorsLink(const QString &link)
{
    // The form may be gone by the time the page answers; the guard then drops the link.
    QPointer<TGedcomErrorsForm> self(this);
    extractFromBrowser([self, link] {
        if (self)
            self->followLink(link);
    });
}

ErrorPageLink::Kind TGedcomErrorsForm::followLink(const QString &link)
{
    // isPerson decides where a duplicate link splits into its two identifiers.
    const ErrorPageLink target = ErrorPageLinks::classify(link, isPerson);
    switch (target.kind) {
    case ErrorPageLink::webPage:
        if (openWebPage)
            openWebPage(target.url);
        break;
    case ErrorPageLink::errorsPage:
        ShowGedcomErrorsFile(target.target);
        break;
    case ErrorPageLink::instructions: {
        // Made anew for each click: the page reflects the model as it is now. Its person and family
        // links come back here as record links; its "BACK" leads to the summary.
        const QString body = duplicateInstructions ? duplicateInstructions(target.first, target.second)
                                                   : QStringLiteral("Error");
        showText(standInPage(body));
        show();
        raise();
        break;
    }
    case ErrorPageLink::back:
        ShowGedcomErrorsFile(abbreviatedPage());
        break;
    case ErrorPageLink::record:
        if (showRecord)
            showRecord(target.target);
        break;
    case ErrorPageLink::ignored:
        break;
    }
    return target.kind;
}

void TGedcomErrorsForm::extractFromBrowser(std::function<void()> then)
{
    // With nothing to read, `then` runs synchronously, before this returns.
    if (!m_browser || !m_pageHasBoxes || !m_pageReady) {
        if (then)
            then();
        return;
    }
    QPointer<TGedcomErrorsForm> self(this);
    m_browser->page()->runJavaScript(TickBoxScript::readStates(), [self, then](const QVariant &states) {
        if (!self)
            return;
        // The page's states reach m_known before `then` runs, so the link that follows sees the
        // current ticks.
        TickBoxScript::takeStates(self->m_known, states);
        if (then)
            then();
    });
}

// True when there was nothing to read or the answer came within waitMs. False on timeout; a late
// answer is still applied to m_known if the form exists.
bool TGedcomErrorsForm::extractFromBrowserNow(int waitMs)
{
    if (!m_browser || !m_pageHasBoxes || !m_pageReady)
        return true;
    // The answer may come after the wait has given up: the shared state outlives this call.
    struct Wait {
        QEventLoop loop;
        bool done = false;
    };
    auto wait = std::make_shared<Wait>();
    QPointer<TGedcomErrorsForm> self(this);
    m_browser->page()->runJavaScript(TickBoxScript::readStates(), [self, wait](const QVariant &states) {
        if (self)
            TickBoxScript::takeStates(self->m_known, states);
        wait->done = true;
        wait->loop.quit();
    });
    // If the answer has already arrived, no loop is started. User input is excluded, so no click
    // is handled while waiting.
    if (!wait->done) {
        QTimer::singleShot(waitMs, &wait->loop, &QEventLoop::quit);
        wait->loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return wait->done;
}

void TGedcomErrorsForm::informBrowser()
{
    if (!m_browser || !m_pageHasBoxes)
        return;
    QPointer<TGedcomErrorsForm> self(this);
    // The page becomes ready, and pageLoaded(true) is emitted, only once the script that sets the
    // boxes from m_known has answered.
    m_browser->page()->runJavaScript(TickBoxScript::showKnown(m_known), [self](const QVariant &) {
        if (!self)
            return;
        self->m_pageReady = true;
        Q_EMIT self->pageLoaded(true);
    });
}

void TGedcomErrorsForm::printPage()
{
    // A second Ctrl+P during a print job is ignored.
    if (!m_browser || !m_pageReady || m_printing)
        return;
    // One printer is kept, so the choices made in the dialog carry over to the next print.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    QPrintDialog dialog(m_printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_printing = true;
    // Single-shot, so only this job's finish clears the flag and no connections pile up.
    connect(m_browser, &QWebEngineView::printFinished, this, [this] { m_printing = false; },
            Qt::SingleShotConnection);
    m_browser->print(m_printer.get());
}

void TGedcomErrorsForm::takeTicksAndClose()
{
    // Blocks for up to the default 3000 ms for the ticks.
    extractFromBrowserNow();
    // Cleared before close, so closeEvent finds no ready page and does not read it a second time.
    m_pageReady = false;
    close();
}

void TGedcomErrorsForm::closeEvent(QCloseEvent *event)
{
    // Closing by any other way also takes the ticks over, waiting up to the default time.
    extractFromBrowserNow();
    // The page stays loaded but is no longer the user's: a later GEDCOM must not inherit its ticks.
    m_pageReady = false;
    event->accept();
}
