#include "EffectSetupWidget.h"

#include "framework/SlotGuard.h"
#include "framework/SettingsWidgetBase.h"
#include "ui_EffectSetupWidget.h"

#include <QEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

namespace {
constexpr int kAnimationDurationMs = 150;
constexpr int kExpandedHeight = 200;
constexpr int kCollapsedHeight = 0;

QWidget* QtWidgetOf(const EffectGuiPtr& gui)
{
    return static_cast<QWidget*>(gui->GetWidgetPtr());
}
} // namespace

EffectSetupWidget::EffectSetupWidget(QWidget* parent) : QWidget(parent), m_ui(new ::Ui::EffectSetupWidget)
{
    m_ui->setupUi(this);
    m_parentWatch = std::make_unique<SettingsWidgetParentWatch>(this, this, "EffectSetupWidget");
    connect(m_ui->pushButton_Reset, &QPushButton::clicked, this, &EffectSetupWidget::NotifyReset);
    connect(m_ui->pushButton_Cancel, &QPushButton::clicked, this, &EffectSetupWidget::NotifyCancel);
    connect(m_ui->pushButton_Apply, &QPushButton::clicked, this, &EffectSetupWidget::NotifyApply);
}

EffectSetupWidget::~EffectSetupWidget()
{
    delete m_animation;
    // Out of our Qt children before the reference goes: a host that still holds
    // one keeps a live widget, and QWidget's destructor cannot delete it again.
    DetachEffectWidget();
    m_effectWidget.reset();
    m_sinks.clear();
}

void EffectSetupWidget::RegisterSink(IEffectPanelSink* sink)
{
    m_sinks.insert(sink);
}

void EffectSetupWidget::UnregisterSink(IEffectPanelSink* sink)
{
    m_sinks.erase(sink);
}

void EffectSetupWidget::SetEffectWidget(EffectGuiPtr gui)
{
    DetachEffectWidget();
    if (gui) {
        if (QWidget* const widget = QtWidgetOf(gui)) {
            widget->setParent(this);
            widget->show();
            m_ui->effectWidgetLayout->addWidget(widget);
        } else {
            LOG(WARNING) << "EffectSetupWidget: effect '" << gui->GetEffectName()
                         << "' has no Qt widget; nothing to show";
        }
    }
    // The new reference is taken before the old one goes: setting the same
    // widget again must not delete it on the way.
    m_effectWidget = std::move(gui);
}

void EffectSetupWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        GuardSlot("changeEvent", [this] { m_ui->retranslateUi(this); });
}

EffectGuiPtr EffectSetupWidget::EffectWidget() const
{
    return m_effectWidget;
}

void EffectSetupWidget::show()
{
    animation(true);
    QWidget::show();
}

void EffectSetupWidget::hide()
{
    animation(false);
    QWidget::hide();
}

void EffectSetupWidget::animation(bool expand)
{
    if (m_animation)
        return; // one animation at a time; requests meanwhile are dropped

    m_animation = new QPropertyAnimation(this, "minimumHeight");
    connect(m_animation, &QAbstractAnimation::finished, this, &EffectSetupWidget::animationFinished);
    m_animation->setDuration(kAnimationDurationMs);
    if (expand || m_expanded) {
        // Expanding only from collapsed; any request while expanded collapses.
        const bool expanding = expand && !m_expanded;
        m_animation->setStartValue(expanding ? kCollapsedHeight : kExpandedHeight);
        m_animation->setEndValue(expanding ? kExpandedHeight : kCollapsedHeight);
        m_expanded = expanding;
    }
    // Collapsed and asked to collapse: without values the animation changes
    // nothing, but it still runs and holds off requests for its duration.
    m_animation->start();
}

void EffectSetupWidget::animationFinished()
{
    // Deleting the sender from its finished() is safe: the animation touches
    // nothing of itself after emitting it.
    QPropertyAnimation* const finished = m_animation;
    m_animation = nullptr;
    delete finished;
}

void EffectSetupWidget::NotifyReset()
{
    Notify(&IEffectPanelSink::OnReset, "OnReset");
}

void EffectSetupWidget::NotifyCancel()
{
    Notify(&IEffectPanelSink::OnCancel, "OnCancel");
}

void EffectSetupWidget::NotifyApply()
{
    Notify(&IEffectPanelSink::OnApply, "OnApply");
}

void EffectSetupWidget::DetachEffectWidget()
{
    if (!m_effectWidget)
        return;
    if (QWidget* const widget = QtWidgetOf(m_effectWidget)) {
        m_ui->effectWidgetLayout->removeWidget(widget);
        widget->hide();
        widget->setParent(nullptr);
    }
}

void EffectSetupWidget::Notify(void (IEffectPanelSink::*operation)(), const char* name)
{
    // A sink may unregister sinks, or release the panel, from its callback: the
    // next sink is looked up in the live set, and nothing is touched once the
    // panel is gone.
    const QPointer<EffectSetupWidget> alive(this);
    for (auto it = m_sinks.begin(); it != m_sinks.end();) {
        IEffectPanelSink* const sink = *it;
        if (sink) {
            GuardSlot(std::string("EffectSetupWidget: a sink in ") + name, [sink, operation] { (sink->*operation)(); });
            if (!alive)
                return;
        }
        it = m_sinks.upper_bound(sink);
    }
}

} // namespace Gui
} // namespace Orvex
