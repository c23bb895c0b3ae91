#pragma once
// The "Messages" window: the message list as a page, newest first; its links lead to the GEDCOM
// errors page, to the repair of the parameter file, or to a person's GEDCOM record.
#include <QWidget>

#include <functional>

class TmessageList;
class TwebView;

class TMessagesForm : public QWidget {
    Q_OBJECT
public:
    explicit TMessagesForm(const TmessageList &lines, QWidget *parent = nullptr);

    enum class LinkAction { gedcomErrors, repairParameters, person, nothing };
    // Handles a link target ("about:" already removed or not); the status text is cleared first.
    LinkAction handleLink(const QString &target);
    // The target of a clicked link: the part after "about:", or the last path segment of a
    // relative link resolved against the page's base.
    static QString linkTarget(const QUrl &url);

    // Reloads the page when the window shows it.
    void refresh();
    // The page as it would be shown now.
    QString pageText() const;
    // The web view, once the window was shown.
    TwebView *browser() const { return m_browser; }

    std::function<void()> clearStatus;
    std::function<void()> showGedcomErrors;
    std::function<void()> repairParameters;
    std::function<bool(const QString &)> personExists;
    std::function<void(const QString &)> showPerson;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    const TmessageList &m_lines;
    TwebView *m_browser = nullptr; // made when first shown, so hidden windows start no browser
};
