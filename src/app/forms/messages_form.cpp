/*
 * Shows the message list as an HTML page in a web view that is made only on first show, and turns
 * clicks on its links into actions. A click runs the web view's onLinkClicked, which passes
 * through linkTarget (which strips the page base or the about: scheme) into handleLink. handleLink
 * runs one of the std::function hooks the owner sets and reports which action it chose. pageText
 * rewrites about: hrefs to relative ones so that such clicks arrive at all. refresh reloads the
 * page only for a visible window whose view already exists.
 */
#include "app/forms/messages_form.h"

#include "foundation/message_list.h"
#include "platform/forms/web_view.h"

#include <QCloseEvent>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// Every relative link on the page resolves under this base, so linkTarget can recover the target
// by cutting the base path off again.
const QUrl pageBase(QStringLiteral("file:///tellavine-messages/"));
}

TMessagesForm::TMessagesForm(const TmessageList &lines, QWidget *parent)
    : QWidget(parent, Qt::Window), m_lines(lines)
{
    setWindowTitle(QStringLiteral("Messages"));
    setObjectName(QStringLiteral("MessagesForm"));
    resize(600, 400);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QString TMessagesForm::linkTarget(const QUrl &url)
{
    if (url.scheme() == QLatin1String("about"))
        return url.path();
    if (url.scheme() == QLatin1String("file") && url.path().startsWith(pageBase.path()))
        return url.path().mid(pageBase.path().size());
    return url.toString();
}

TMessagesForm::LinkAction TMessagesForm::handleLink(const QString &target)
{
    if (clearStatus)
        clearStatus();
    QString t = target;
    if (t.startsWith(QLatin1String("about:")))
        t.remove(0, 6);
    // The fixed targets are tested before persons, so they win over a person id with the same
    // text.
    if (t == QLatin1String("gotoGedcomErrors")) {
        if (showGedcomErrors)
            showGedcomErrors();
        return LinkAction::gedcomErrors;
    }
    if (t == QLatin1String("gotoRepairParameters")) {
        if (repairParameters)
            repairParameters();
        return LinkAction::repairParameters;
    }
    // A target that names no known person, or arrives when no personExists hook is set, yields
    // LinkAction::nothing and runs no hook.
    if (personExists && personExists(t)) {
        if (showPerson)
            showPerson(t);
        return LinkAction::person;
    }
    return LinkAction::nothing;
}

QString TMessagesForm::pageText() const
{
    // The web view does not hand over a navigation to "about:" + target, so such links (the UI
    // texts write them) become links relative to the page's base, which reach handleLink as well.
    static const QRegularExpression aboutLink(QStringLiteral("(href\\s*=\\s*[\"']?)about:"),
                                              QRegularExpression::CaseInsensitiveOption);
    return m_lines.HTMLtext().replace(aboutLink, QStringLiteral("\\1"));
}

void TMessagesForm::refresh()
{
    if (m_browser && isVisible())
        m_browser->loadHtmlText(pageText(), pageBase);
}

void TMessagesForm::FormShow()
{
    // The view is made and added to the layout once; every later show only reloads the page into
    // it.
    if (!m_browser) {
        m_browser = new TwebView(this);
        m_browser->onLinkClicked = [this](const QUrl &url) {
            handleLink(linkTarget(url));
            return true; // never navigate away from the list
        };
        layout()->addWidget(m_browser);
    }
    m_browser->loadHtmlText(pageText(), pageBase);
    if (clearStatus)
        clearStatus();
}

void TMessagesForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TMessagesForm::closeEvent(QCloseEvent *event)
{
    if (clearStatus)
        clearStatus();
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    event->accept();
}
