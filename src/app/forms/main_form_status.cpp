// The six-panel status line of the main window.
#include "app/forms/main_form.h"

#include "app/program.h"
#include "app/status_texts.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>
#include <QStatusBar>

void TMainForm::buildStatusLine()
{
    const char *const designTexts[6] = {"Gedcom:", "INDI:", "FAM:", "Tableau:", "", ""};
    for (int i = 0; i < 6; ++i) {
        auto *label = new QLabel(QLatin1String(designTexts[i]), this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        if (i < 5)
            label->setFixedWidth(StatusTexts::panelWidths[i]);
        else
            label->setMinimumWidth(StatusTexts::panelWidths[i]);
        statusBar()->addWidget(label, i == 5 ? 1 : 0);
        m_statusPanels[size_t(i)] = label;
    }
}

// The message panel may show its text shortened; its full text is kept as the panel's tooltip.
QString TMainForm::statusPanelText(int panel) const
{
    return panel == 5 ? m_statusPanels[5]->toolTip() : m_statusPanels.at(size_t(panel))->text();
}

int TMainForm::statusPanelWidth(int panel) const
{
    return panel < 5 ? m_statusPanels.at(size_t(panel))->width() : m_statusPanels[5]->minimumWidth();
}

// Every setter lets pending messages be processed, so the text shows at once during long work.
static void setPanel(QLabel *label, const QString &text)
{
    label->setText(text);
    label->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TMainForm::SetStatusGedcom(const QString &path) { setPanel(m_statusPanels[0], StatusTexts::gedcom(path)); }
void TMainForm::SetStatusINDI(qsizetype count) { setPanel(m_statusPanels[1], StatusTexts::indi(count)); }
void TMainForm::SetStatusFAM(qsizetype count) { setPanel(m_statusPanels[2], StatusTexts::fam(count)); }
void TMainForm::SetStatusTREE(int count)
{
    setPanel(m_statusPanels[3], StatusTexts::tree(m_program.uiText(QStringLiteral("TREE")), count));
}
void TMainForm::SetStatusRUN(int count) { setPanel(m_statusPanels[4], StatusTexts::run(count)); }
void TMainForm::SetStatusText(const QString &text)
{
    // A message longer than the room the other panels leave is shortened with "...", not cut off;
    // the whole message shows as the panel's tooltip.
    QLabel *label = m_statusPanels[5];
    label->setToolTip(text);
    const int room = qMax(label->width(), label->minimumWidth());
    const bool plain = !Qt::mightBeRichText(text);
    setPanel(label, plain ? label->fontMetrics().elidedText(text, Qt::ElideRight, room) : text);
}

void TMainForm::removeStatus(int seconds)
{
    if (seconds == 0) {
        m_statusTimer.stop();
        return;
    }
    m_statusTimer.start(seconds * 1000);
}

void TMainForm::ShowStatus(const QString &text, bool emphasised)
{
    m_statusTimer.stop();
    SetStatusText(Shell::statusText(text, emphasised));
}

void TMainForm::ShowStatusBriefly(const QString &text, bool emphasised)
{
    SetStatusText(Shell::statusText(text, emphasised));
    removeStatus(10);
}
