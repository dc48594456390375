// KWCalendar, KWCalendarEx, KWDateCalendar, KWDateTimeCalendar and Lumenkit::VNDateCalendar.
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "Lumenkit/VNDateCalendar.h"
#include "RUZAR/KWCalendar.h"
#include "RUZAR/KWCalendarEx.h"
#include "RUZAR/KWDateCalendar.h"
#include "RUZAR/KWDateTimeCalendar.h"
#include "RUZAR/KWTimeEdit.h"
#include "kwl/Clock.h"

namespace RUZAR {
namespace {

constexpr int kWeekRows = 6;

// A month calendar as tall as the rows its view draws. Qt's own hint counts rows of the font's
// height and no frame, while the view draws each row at least its header's minimum section and
// the skin gives the view a border: a pop-up sized from that hint cut its sixth week in half.
class RowFittingCalendar : public QCalendarWidget {
public:
    using QCalendarWidget::QCalendarWidget;

    QSize minimumSizeHint() const override
    {
        QSize hint = QCalendarWidget::minimumSizeHint();
        hint.setHeight(qMax(hint.height(), DrawnHeight()));
        return hint;
    }
    QSize sizeHint() const override { return minimumSizeHint(); }

private:
    int DrawnHeight() const
    {
        ensurePolished();
        const auto* view = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        if (!view) return 0;
        const auto* bar = findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
        const int barHeight = bar && isNavigationBarVisible() ? bar->sizeHint().height() : 0;
        const int rows = kWeekRows + (horizontalHeaderFormat() == NoHorizontalHeader ? 0 : 1);
        const QMargins margins = contentsMargins();
        return barHeight + rows * view->verticalHeader()->minimumSectionSize() + 2 * view->frameWidth() +
               margins.top() + margins.bottom();
    }
};

QCalendarWidget* MakeCalendarWidget(QWidget* parent)
{
    auto* calendar = new RowFittingCalendar(parent);
    calendar->setObjectName(QStringLiteral("KWCalendarWidget"));
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar->setFirstDayOfWeek(Qt::Monday);
    return calendar;
}

QWidget* MakePopup(QWidget* owner, QWidget* content)
{
    auto* popup = new QWidget(owner, Qt::Popup | Qt::FramelessWindowHint);
    popup->setObjectName(QStringLiteral("KWCalendarPopup"));
    popup->setAttribute(Qt::WA_StyledBackground, true);
    popup->setStyleSheet(
        QStringLiteral("QWidget#KWCalendarPopup{background:#ffffff;border:1px solid #cfd6df;}"));
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(content);
    return popup;
}

void PlacePopup(QWidget* popup, QWidget* anchor)
{
    popup->adjustSize();
    popup->move(anchor->mapToGlobal(QPoint(0, anchor->height() + 2)));
    popup->show();
    popup->raise();
}

}  // namespace

// --- KWCalendar ---------------------------------------------------------------------------------

KWCalendar::KWCalendar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KWCalendar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_calendar = MakeCalendarWidget(this);
    layout->addWidget(m_calendar, 1);
    m_time = new KWTimeEdit(this);
    m_time->setObjectName(QStringLiteral("KWCalendarTime"));
    m_time->setTime(QTime(0, 0, 0));
    layout->addWidget(m_time);
    connect(m_calendar, &QCalendarWidget::clicked, this, &KWCalendar::OnClicked);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_updating) emit SgnDateTimeChanged();
    });
    connect(m_time, &QTimeEdit::timeChanged, this, &KWCalendar::OnTimeChanged);
}

KWCalendar::~KWCalendar() = default;

void KWCalendar::SetDateTime(const QDateTime& dateTime)
{
    m_updating = true;
    m_calendar->setSelectedDate(dateTime.date());
    m_time->setTime(dateTime.time());
    m_updating = false;
}

QDateTime KWCalendar::GetDateTime() const
{
    return QDateTime(m_calendar->selectedDate(), m_time->time());
}

QDate KWCalendar::GetDate() const
{
    return m_calendar->selectedDate();
}

void KWCalendar::SetTimeEditVisible(bool visible)
{
    m_time->setVisible(visible);
}

void KWCalendar::SetDateRange(const QDate& minimum, const QDate& maximum)
{
    m_calendar->setDateRange(minimum, maximum);
}

QCalendarWidget* KWCalendar::GetCalendarWidget() const
{
    return m_calendar;
}

KWTimeEdit* KWCalendar::GetTimeEdit() const
{
    return m_time;
}

void KWCalendar::OnClicked(const QDate& date)
{
    emit SgnDateClicked(date);
}

void KWCalendar::OnTimeChanged()
{
    if (!m_updating) emit SgnDateTimeChanged();
}

// --- KWCalendarEx -------------------------------------------------------------------------------

KWCalendarEx::KWCalendarEx(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KWCalendarEx"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_calendar = MakeCalendarWidget(this);
    layout->addWidget(m_calendar, 1);
    m_timeRow = new QWidget(this);
    auto* row = new QHBoxLayout(m_timeRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_beginTime = new KWTimeEdit(m_timeRow);
    m_beginTime->setTime(QTime(0, 0, 0));
    m_endTime = new KWTimeEdit(m_timeRow);
    m_endTime->setTime(QTime(23, 59, 59));
    row->addWidget(m_beginTime);
    row->addWidget(new QLabel(QStringLiteral("-"), m_timeRow));
    row->addWidget(m_endTime);
    layout->addWidget(m_timeRow);
    m_begin = m_end = kwl::Clock::Today();
    connect(m_calendar, &QCalendarWidget::clicked, this, &KWCalendarEx::OnClicked);
    if (auto* view = m_calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")))
        view->viewport()->installEventFilter(this);
    Highlight();
}

KWCalendarEx::~KWCalendarEx() = default;

void KWCalendarEx::SetSelDate(const QDateTime& begin, const QDateTime& end)
{
    m_begin = begin.date();
    m_end = end.date().isValid() ? end.date() : m_begin;
    if (m_end < m_begin) std::swap(m_begin, m_end);
    m_beginTime->setTime(begin.time());
    m_endTime->setTime(end.time().isValid() ? end.time() : QTime(23, 59, 59));
    m_waitingForEnd = false;
    m_calendar->setSelectedDate(m_begin);
    Highlight();
}

void KWCalendarEx::DateTimeRange(QDateTime& begin, QDateTime& end) const
{
    begin = QDateTime(m_begin, m_beginTime->time());
    end = QDateTime(m_end, m_endTime->time());
}

QDate KWCalendarEx::GetBeginDate() const
{
    return m_begin;
}

QDate KWCalendarEx::GetEndDate() const
{
    return m_end;
}

void KWCalendarEx::SetRestrcitDateRange(int days)
{
    m_restrictDays = qMax(0, days);
}

int KWCalendarEx::GetRestrictDays() const
{
    return m_restrictDays;
}

void KWCalendarEx::SetTimeEditVisible(bool visible)
{
    m_timeRow->setVisible(visible);
}

QCalendarWidget* KWCalendarEx::GetCalendarWidget() const
{
    return m_calendar;
}

bool KWCalendarEx::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_pageAtPress = QDate(m_calendar->yearShown(), m_calendar->monthShown(), 1);
    return QWidget::eventFilter(watched, event);
}

// A click on a grey day of the month before or after picks that day and leaves the page where it
// was, so that the range's other end is clicked where the user sees it.
void KWCalendarEx::KeepPageOfClick()
{
    if (!m_pageAtPress.isValid()) return;
    const QDate page = m_pageAtPress;
    m_pageAtPress = QDate();
    if (page.year() != m_calendar->yearShown() || page.month() != m_calendar->monthShown())
        m_calendar->setCurrentPage(page.year(), page.month());
}

void KWCalendarEx::OnClicked(const QDate& date)
{
    KeepPageOfClick();
    if (!m_waitingForEnd) {
        m_prevBegin = m_begin;
        m_prevEnd = m_end;
        m_begin = m_end = date;
        m_waitingForEnd = true;
        Highlight();
        emit SgnDateTimeChanged();
        return;
    }
    m_waitingForEnd = false;
    QDate first = m_begin;
    QDate last = date;
    if (last < first) std::swap(first, last);
    if (m_restrictDays > 0 && first.daysTo(last) + 1 > m_restrictDays) {
        if (date < m_begin)
            first = last.addDays(-(m_restrictDays - 1));
        else
            last = first.addDays(m_restrictDays - 1);
    }
    m_begin = first;
    m_end = last;
    Highlight();
    emit SgnDateTimeChanged();
    emit SgnRangeChosen();
}

void KWCalendarEx::Highlight()
{
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
    if (!m_begin.isValid() || !m_end.isValid()) return;
    QTextCharFormat inRange;
    inRange.setBackground(QColor(0xdc, 0xea, 0xfb));
    QTextCharFormat edge;
    edge.setBackground(QColor(0x2f, 0x7d, 0xe1));
    edge.setForeground(Qt::white);
    const qint64 days = m_begin.daysTo(m_end);
    if (days > 400) {  // keep highlighting cheap for long ranges: only the ends
        m_calendar->setDateTextFormat(m_begin, edge);
        m_calendar->setDateTextFormat(m_end, edge);
        return;
    }
    for (QDate d = m_begin; d <= m_end; d = d.addDays(1))
        m_calendar->setDateTextFormat(d, (d == m_begin || d == m_end) ? edge : inRange);
}

// --- KWDateCalendar -----------------------------------------------------------------------------

KWDateCalendar::KWDateCalendar(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("KWDateCalendar"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_StyledBackground, true);
    setMinimumHeight(24);
    setIndent(8);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_calendar = new KWCalendar(nullptr);
    m_popup = MakePopup(this, m_calendar);
    // Connected before any caller can connect, so the field holds the new value when they hear of it.
    connect(m_calendar, &KWCalendar::SgnDateTimeChanged, this, &KWDateCalendar::OnCalendarChanged);
    connect(m_calendar, &KWCalendar::SgnDateClicked, this, &KWDateCalendar::OnDayClicked);
    m_dateTime = QDateTime(kwl::Clock::Today(), QTime(0, 0, 0));
    ChangeDisplayType(DisplayDate);
    m_calendar->SetDateTime(m_dateTime);
    UpdateText();
}

KWDateCalendar::~KWDateCalendar() = default;

void KWDateCalendar::InitDate(const QDateTime& dateTime)
{
    m_dateTime = dateTime;
    m_calendar->SetDateTime(dateTime);
    UpdateText();
}

QDateTime KWDateCalendar::GetDateTime() const
{
    return m_dateTime;
}

QDate KWDateCalendar::GetDate() const
{
    return m_dateTime.date();
}

void KWDateCalendar::ChangeDisplayType(int type)
{
    m_type = type == DisplayDateTime ? DisplayDateTime : DisplayDate;
    m_calendar->SetTimeEditVisible(m_type == DisplayDateTime);
    UpdateText();
}

int KWDateCalendar::GetDisplayType() const
{
    return m_type;
}

KWCalendar* KWDateCalendar::GetKWCalendar() const
{
    return m_calendar;
}

void KWDateCalendar::ShowPopup()
{
    PlacePopup(m_popup, this);
}

void KWDateCalendar::HidePopup()
{
    m_popup->hide();
}

bool KWDateCalendar::IsPopupVisible() const
{
    return m_popup->isVisible();
}

void KWDateCalendar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        ShowPopup();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void KWDateCalendar::hideEvent(QHideEvent* event)
{
    m_popup->hide();
    QLabel::hideEvent(event);
}

void KWDateCalendar::OnCalendarChanged()
{
    QDateTime value = m_calendar->GetDateTime();
    if (m_type == DisplayDate)
        value.setTime(m_dateTime.time().isValid() ? m_dateTime.time() : QTime(0, 0, 0));
    m_dateTime = value;
    UpdateText();
    emit SgnDateTimeChanged();
}

void KWDateCalendar::OnDayClicked()
{
    if (m_type == DisplayDate) m_popup->hide();
}

void KWDateCalendar::UpdateText()
{
    setText(m_dateTime.toString(m_type == DisplayDate ? QStringLiteral("yyyy-MM-dd")
                                                      : QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

// --- KWDateTimeCalendar -------------------------------------------------------------------------

KWDateTimeCalendar::KWDateTimeCalendar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KWDateTimeCalendar"));
    setAttribute(Qt::WA_StyledBackground, true);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 2, 0);
    layout->setSpacing(2);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("KWDateTimeCalendarText"));
    layout->addWidget(m_text, 1);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("KWDateTimeCalendarButton"));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setFixedSize(22, 20);
    SetButtonText(QString());
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &KWDateTimeCalendar::ShowPopup);
    m_calendar = new KWCalendarEx(nullptr);
    m_calendar->SetTimeEditVisible(false);
    m_popup = MakePopup(this, m_calendar);
    connect(m_calendar, &KWCalendarEx::SgnRangeChosen, this, &KWDateTimeCalendar::OnRangeChosen);
    const QDate today = kwl::Clock::Today();
    SetSelDate(QDateTime(today, QTime(0, 0, 0)), QDateTime(today, QTime(23, 59, 59)));
}

KWDateTimeCalendar::~KWDateTimeCalendar() = default;

void KWDateTimeCalendar::SetSelDate(const QDateTime& begin, const QDateTime& end)
{
    m_calendar->SetSelDate(begin, end);
    m_calendar->DateTimeRange(m_begin, m_end);
    UpdateText();
}

void KWDateTimeCalendar::DateTimeRange(QDateTime& begin, QDateTime& end) const
{
    begin = m_begin;
    end = m_end;
}

bool KWDateTimeCalendar::GetDateTimeRange(QDateTime& begin, QDateTime& end) const
{
    DateTimeRange(begin, end);
    return true;
}

void KWDateTimeCalendar::SetRestrcitDateRange(int days)
{
    m_calendar->SetRestrcitDateRange(days);
}

void KWDateTimeCalendar::SetButtonText(const QString& text)
{
    // Empty text: the skin's drop-down arrow, as on the combo boxes.
    const QIcon arrow(QStringLiteral("./Skin/theme1/common/arrow-down.png"));
    if (text.isEmpty() && !arrow.availableSizes().isEmpty()) {
        m_button->setText(QString());
        m_button->setIcon(arrow);
        m_button->setIconSize(QSize(10, 6));
        m_button->setFixedSize(22, 20);
        return;
    }
    m_button->setIcon(QIcon());
    m_button->setText(text.isEmpty() ? QStringLiteral("\u25BE") : text);
    const int width = text.isEmpty() ? 22 : m_button->fontMetrics().horizontalAdvance(text) + 12;
    m_button->setFixedSize(width, 20);
}

KWCalendarEx* KWDateTimeCalendar::GetCalendar() const
{
    return m_calendar;
}

void KWDateTimeCalendar::ShowPopup()
{
    PlacePopup(m_popup, this);
}

void KWDateTimeCalendar::HidePopup()
{
    m_popup->hide();
}

QSize KWDateTimeCalendar::sizeHint() const
{
    return QSize(m_text->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 - 0000-00-00")) + 44, 26);
}

void KWDateTimeCalendar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        ShowPopup();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void KWDateTimeCalendar::OnRangeChosen()
{
    m_calendar->DateTimeRange(m_begin, m_end);
    UpdateText();
    m_popup->hide();
    emit SgnDateTimeChanged();
}

void KWDateTimeCalendar::UpdateText()
{
    m_text->setText(m_begin.date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" - ") +
                    m_end.date().toString(QStringLiteral("yyyy-MM-dd")));
}

}  // namespace RUZAR

namespace Lumenkit {

VNDateCalendar::VNDateCalendar(QWidget* parent) : RUZAR::KWDateTimeCalendar(parent)
{
    setObjectName(QStringLiteral("VNDateCalendar"));
}

VNDateCalendar::~VNDateCalendar() = default;

}  // namespace Lumenkit
