#pragma once
// A web view that reports link clicks before navigating, loads HTML text or files, and tells when a
// load failed.
#include <QWebEngineView>

#include <functional>

class TwebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit TwebView(QWidget *parent = nullptr);
    // Called for every link click; returning true cancels the navigation.
    std::function<bool(const QUrl &)> onLinkClicked;
    // Loads `html` as the page; link reports are off while it loads.
    void loadHtmlText(const QString &html, const QUrl &baseUrl = QUrl());
    void navigateToFile(const QString &path);

Q_SIGNALS:
    void loadFailed();

private:
    friend class TwebPage;
    bool m_loadingText = false;
};
