#include "settings/forms/form_settings.h"

#include "settings/application_data.h"

#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

TEST(FormSettings, WindowsReturnWhereTheyWereAndStayOnScreen)
{
    const QList<QRect> screens = FormSettings::screenAreas();
    ASSERT_FALSE(screens.isEmpty());
    const QRect screen = screens.first();

    TapplicationData data;
    QWidget saved;
    saved.setGeometry(screen.left() + 40, screen.top() + 30, 300, 200);
    FormSettings::SaveFormSettings(&saved, QStringLiteral("TestForm"), true, data);

    QWidget restored;
    restored.setGeometry(screen.left() + 5, screen.top() + 5, 100, 100);
    FormSettings::LoadFormSettings(&restored, QStringLiteral("TestForm"), true, data);
    EXPECT_EQ(restored.geometry(), saved.geometry());

    // A position left behind on a screen that is gone comes back onto the nearest screen.
    data.setFormSettings(QStringLiteral("Lost"), QRect(screen.right() + 5000, screen.top() + 10, 300, 200), true);
    QWidget lost;
    lost.setGeometry(0, 0, 100, 100);
    FormSettings::LoadFormSettings(&lost, QStringLiteral("Lost"), true, data);
    EXPECT_TRUE(screen.contains(lost.geometry())) << lost.geometry().x() << "," << lost.geometry().y();
    EXPECT_EQ(lost.geometry().size(), QSize(300, 200));

    // Without a stored place the window keeps its designed one and starts on its first tab page.
    QWidget fresh;
    auto *tabs = new QTabWidget(&fresh);
    tabs->addTab(new QWidget, QStringLiteral("a"));
    tabs->addTab(new QWidget, QStringLiteral("b"));
    tabs->setCurrentIndex(1);
    fresh.setGeometry(screen.left() + 20, screen.top() + 20, 200, 150);
    FormSettings::LoadFormSettings(&fresh, QStringLiteral("Fresh"), false, data);
    EXPECT_EQ(fresh.geometry(), QRect(screen.left() + 20, screen.top() + 20, 200, 150));
    EXPECT_EQ(tabs->currentIndex(), 0);
}

// A window opens at least at the size its contents need: a designed or stored size that is smaller
// grows to it.
TEST(FormSettings, WindowsOpenAtLeastAtTheSizeTheirContentsNeed)
{
    const QRect screen = FormSettings::screenAreas().first();
    TapplicationData data;
    data.setFormSettings(QStringLiteral("Small"), QRect(screen.left() + 10, screen.top() + 10, 100, 74), true);
    for (const char *name : {"Small", "Designed"}) {
        SCOPED_TRACE(name);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *content = new QWidget;
        content->setMinimumSize(420, 260);
        layout->addWidget(content);
        window.setGeometry(screen.left() + 10, screen.top() + 10, 100, 74);
        FormSettings::LoadFormSettings(&window, QLatin1String(name), true, data);
        EXPECT_GE(window.width(), 420);
        EXPECT_GE(window.height(), 260);
        EXPECT_TRUE(screen.contains(window.geometry()));
    }
}
