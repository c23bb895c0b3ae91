/*
 * A page subclass routes link clicks to TwebView::onLinkClicked. m_loadingText marks a running
 * HTML text load, and while it is set clicks take the default route.
 */
#include "platform/forms/web_view.h"

#include <QWebEnginePage>

class TwebPage : public QWebEnginePage {
public:
    TwebPage(TwebView *view) : QWebEnginePage(view), m_view(view) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        // Returning false refuses the navigation. Other navigation types, and clicks with no
        // handler, take the base class's decision.
        if (type == NavigationTypeLinkClicked && !m_view->m_loadingText && m_view->onLinkClicked)
            return !m_view->onLinkClicked(url);
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

private:
    TwebView *m_view;
};

TwebView::TwebView(QWidget *parent) : QWebEngineView(parent)
{
    setPage(new TwebPage(this));
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // Cleared after every finished load, failed or not, so link reports resume.
        m_loadingText = false;
        if (!ok)
            Q_EMIT loadFailed();
    });
}

void TwebView::loadHtmlText(const QString &html, const QUrl &baseUrl)
{
    m_loadingText = true;
    setHtml(html, baseUrl);
}

void TwebView::navigateToFile(const QString &path) { load(QUrl::fromLocalFile(path)); }
