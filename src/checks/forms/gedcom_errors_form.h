#pragma once
// The "Gedcom errors" window: shows the error pages of the last check run in a browser, follows
// their links, and keeps the known-errors list in step with the tick boxes of the page shown (read
// before a link is followed and when the window closes, set after a page has loaded).
#include "checks/error_page_links.h"

#include <QWidget>

#include <functional>
#include <memory>

class QPrinter;
class TknownErrorsList;
class TwebView;

class TGedcomErrorsForm : public QWidget {
    Q_OBJECT
public:
    TGedcomErrorsForm(TknownErrorsList &known, std::function<QString(const QString &)> uiText,
                      QWidget *parent = nullptr);
    ~TGedcomErrorsForm() override;

    // The folder that holds the error pages (with a trailing "/").
    std::function<QString()> pageFolder;
    // A person or family link ("INDI-" or "FAM-" + identifier) for the GEDCOM viewer.
    std::function<void(const QString &link)> showRecord;
    // True for the identifier of a person of the model; splits duplicate links between IDs with "-".
    std::function<bool(const QString &id)> isPerson;
    // The page of merge instructions for two persons (the first into the second); "Error" when
    // either is unknown. Without it the page reads "Error".
    std::function<QString(const QString &first, const QString &second)> duplicateInstructions;
    // Opens an http or https address in the system's browser; replaceable for tests.
    std::function<void(const QUrl &url)> openWebPage;

    static QString abbreviatedPage() { return QStringLiteral("GedcomErrorsAbbr.htm"); }

    // Shows page `file` of the page folder (a name, possibly with "#" + anchor) and the window. A
    // page that does not exist (the last run found nothing) is replaced by a short notice.
    void ShowGedcomErrorsFile(const QString &file);
    // Takes over the tick boxes of the page shown, then follows `link` (as written in the page).
    void ProcessGedcomErrorsLink(const QString &link);
    // Follows a link whose ticks were already taken over; returns what the link was taken for.
    ErrorPageLink::Kind followLink(const QString &link);

    // Tick boxes -> known-errors list. `then` runs once the page has answered (at once when no page
    // is shown). The blocking form waits at most `waitMs` for the answer.
    void extractFromBrowser(std::function<void()> then);
    bool extractFromBrowserNow(int waitMs = 3000);
    // Known-errors list -> tick boxes of the page shown.
    void informBrowser();
    void printPage();
    // Takes the ticks over and closes; the page shown is no longer read afterwards.
    void takeTicksAndClose();

    // What the view shows: the page file, or the text of duplicate instructions (or of a notice).
    QString shownFile() const { return m_shownFile; }
    QString shownText() const { return m_shownText; }
    TwebView *browser() const { return m_browser; }
    // Raised once a page (file or text) has loaded and its tick boxes were set.
    bool pageReady() const { return m_pageReady; }

Q_SIGNALS:
    void pageLoaded(bool ok);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void makeBrowser();
    void showText(const QString &html);
    QString folder() const;

    TknownErrorsList &m_known;
    std::function<QString(const QString &)> m_uiText;
    TwebView *m_browser = nullptr; // made when first needed, so a hidden window starts no browser
    std::unique_ptr<QPrinter> m_printer;
    bool m_printing = false;
    QString m_shownFile;
    QString m_shownText;
    bool m_pageReady = false;
    bool m_pageHasBoxes = false; // a file page is shown (the stand-in pages have no tick boxes)
};
