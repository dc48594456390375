// Draws the skin's pictures into <output>/Skin (light theme) and writes the fingerprint prompts into
// <output>/sound. Run at build time; no art or sound is fetched.
//   horalux-skin-painter <output folder>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <cstdio>

#include "GifWriter.h"
#include "IconPainter.h"
#include "ToneWriter.h"

namespace {

using G = IconPainter::Glyph;

// Shared palette. The blue entries in ReportTiles repeat the accent value as literals, so changing
// kAccent alone leaves those tiles in the old blue.
const QColor kAccent(0x2f, 0x7d, 0xe1);
const QColor kAccentSoft(0xe3, 0xee, 0xfc);
const QColor kGrey(0x5f, 0x6b, 0x7a);
const QColor kLine(0xc9, 0xd0, 0xd9);

// Joins relative names to the root folder and remembers whether any write has failed. Each drawing
// function takes the same Output by reference, so main can read one result at the end.
class Output {
public:
    explicit Output(const QString& root) : m_root(root) {}
    // Returns the state of the whole run, not of this one image: after one failure it gives false
    // for later images that were written. The callers here ignore the result and rely on Ok() in
    // main.
    bool Save(const QString& relative, const QImage& image)
    {
        const QString path = m_root + QLatin1Char('/') + relative;
        // QImage::save does not create folders, so the parents are made first. mkpath also
        // succeeds when the folder already exists, and if it cannot create one, the save below
        // fails and reports the path.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // No format is passed, so Qt picks it from the file suffix; a name without a known image
        // suffix would fail here.
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            m_ok = false;
        }
        return m_ok;
    }
    // For the GIF and WAV writers, which take a file name instead of a QImage. It creates no
    // folder, so those callers run mkpath themselves and report trouble through Fail().
    QString Path(const QString& relative) const { return m_root + QLatin1Char('/') + relative; }
    void Fail() { m_ok = false; }
    bool Ok() const { return m_ok; }

private:
    QString m_root;
    // Goes from true to false only. Nothing sets it back, so a later success cannot hide an
    // earlier failure.
    bool m_ok = true;
};

// The folder constants end in a slash because At() joins folder and file without adding a
// separator.
const char kAttendance[] = "Skin/ReduvUrid/Horalux/Attendance/";
const char kUserManager[] = "Skin/ReduvUrid/Horalux/UserManager/";
const char kMainControl[] = "Skin/ReduvUrid/Horalux/MainControl/";
const char kTheme[] = "Skin/theme1/";

QString At(const char* folder, const QString& file)
{
    return QLatin1String(folder) + file;
}

// Navigation: -n grey, -h accent, -p accent (shown on the current row's tinted background).
void NavigationIcons(Output& out)
{
    // The names are file stems: "Holiday" gives Holiday-n.png, Holiday-h.png and Holiday-p.png in
    // the attendance folder.
    const struct {
        const char* name;
        G glyph;
    } items[] = {{"AttendancePeriod", G::Clock},
                 {"AttendanceShift", G::Layers},
                 {"PersonShiftManager", G::CalendarPerson},
                 {"PersonShiftProcess", G::CalendarEdit},
                 {"AttendanceCalculate", G::Chart},
                 {"AttendanceReport", G::Report},
                 {"Holiday", G::CalendarStar},
                 {"AttendanceConfig", G::Gear}};
    constexpr int kSize = 56;  // drawn at 28 px in the bar: twice the pixels for sharp scaling
    for (const auto& item : items) {
        const QString base = QLatin1String(item.name);
        out.Save(At(kAttendance, base + QStringLiteral("-n.png")),
                 IconPainter::Paint(item.glyph, kSize, kGrey));
        out.Save(At(kAttendance, base + QStringLiteral("-h.png")),
                 IconPainter::Paint(item.glyph, kSize, kAccent));
        out.Save(At(kAttendance, base + QStringLiteral("-p.png")),
                 IconPainter::Paint(item.glyph, kSize, IconPainter::StateColor(2)));
    }
}

// Writes one glyph as a family of files, one per state. With withDisabled false the loop stops at
// 3 and no "-d" file is written, so pass true for a button that needs a disabled picture.
void StateSet(Output& out, const char* folder, const QString& base, G glyph, int size,
              bool withDisabled = true)
{
    // The order must match the state numbers given to IconPainter::StateColor: index 0 is "-n" and
    // index 3 is "-d". Reordering one without the other would put the wrong colour under a name.
    const char* suffix[] = {"-n.png", "-h.png", "-p.png", "-d.png"};
    for (int state = 0; state < (withDisabled ? 4 : 3); ++state)
        out.Save(At(folder, base + QLatin1String(suffix[state])),
                 IconPainter::Paint(glyph, size, IconPainter::StateColor(state)));
}

void CellButtons(Output& out)
{
    StateSet(out, kAttendance, QStringLiteral("edit"), G::Pencil, 20);
    StateSet(out, kAttendance, QStringLiteral("remove"), G::Minus, 20);
    // Delete is red on hover and press: it destroys data.
    const QColor red(0xe5, 0x48, 0x4d);
    // Written out one by one because StateSet takes its colours from StateColor and could not give
    // the red. Only the disabled picture below still uses the shared colour.
    out.Save(At(kAttendance, QStringLiteral("Delete-n.png")), IconPainter::Paint(G::Trash, 20, kGrey));
    out.Save(At(kAttendance, QStringLiteral("Delete-h.png")), IconPainter::Paint(G::Trash, 20, red));
    // darker(120) divides the brightness by 1.2, so the red channel drops from 229 to about 191
    // and a press stands out from hover.
    out.Save(At(kAttendance, QStringLiteral("Delete-p.png")),
             IconPainter::Paint(G::Trash, 20, red.darker(120)));
    out.Save(At(kAttendance, QStringLiteral("Delete-d.png")),
             IconPainter::Paint(G::Trash, 20, IconPainter::StateColor(3)));
    // This mark has just two pictures, "-h" in a darkened line grey and "-p" in the accent colour,
    // so it does not go through StateSet.
    out.Save(At(kAttendance, QStringLiteral("select-h.png")),
             IconPainter::Paint(G::Check, 16, kLine.darker(130)));
    out.Save(At(kAttendance, QStringLiteral("select-p.png")), IconPainter::Paint(G::Check, 16, kAccent));
    StateSet(out, kAttendance, QStringLiteral("help"), G::Help, 12, false);
    StateSet(out, kAttendance, QStringLiteral("arrow-left"), G::ArrowLeft, 16, false);
    StateSet(out, kAttendance, QStringLiteral("arrow-right"), G::ArrowRight, 16, false);
    StateSet(out, kAttendance, QStringLiteral("picture"), G::Picture, 18, false);
    StateSet(out, kAttendance, QStringLiteral("add"), G::Plus, 16);
    StateSet(out, kAttendance, QStringLiteral("reduce"), G::Minus, 16);
}

QImage SliderHandle(bool hover)
{
    QImage image(12, 22, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(hover ? kAccent : QColor(0x8a, 0x94, 0xa1), 1));
    p.setBrush(Qt::white);
    // The half-pixel offsets centre the 1 px pen on pixel rows and columns. The outline runs from
    // 1.5 to 10.5 across and 0.5 to 21.5 down, which keeps the border crisp and inside the 12 x 22
    // image.
    p.drawRoundedRect(QRectF(1.5, 0.5, 9, 21), 3, 3);
    p.drawLine(QPointF(5, 7), QPointF(5, 15));
    p.drawLine(QPointF(7, 7), QPointF(7, 15));
    return image;
}

// Painted back to front: ground shadow, sheet, clip, text lines, then the round plus badge. Each
// later shape covers what lies under it, so the order of the calls matters.
QImage EmptyList()
{
    QImage image(220, 210, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf1, 0xf4, 0xf8));
    p.drawEllipse(QRectF(20, 150, 180, 40));
    p.setBrush(Qt::white);
    p.setPen(QPen(kLine, 2));
    p.drawRoundedRect(QRectF(55, 30, 110, 140), 8, 8);
    p.setBrush(kAccentSoft);
    p.setPen(QPen(kAccent, 2));
    p.drawRoundedRect(QRectF(85, 20, 50, 20), 5, 5);
    p.setPen(QPen(kLine, 6, Qt::SolidLine, Qt::RoundCap));
    // The lines sit at y 68, 92, 116 and 140. The last one stops at x 118 instead of 142 to leave
    // room for the badge, whose left edge is at 150 - 18 = 132.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(78, 68 + i * 24), QPointF(i == 3 ? 118 : 142, 68 + i * 24));
    p.setPen(QPen(kAccent, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(150, 140), 18, 18);
    p.drawLine(QPointF(150, 132), QPointF(150, 148));
    p.drawLine(QPointF(142, 140), QPointF(158, 140));
    return image;
}

// Draws a head and shoulders scaled to the given size. The portrait flag only moves the head
// centre, from 36 to 38 percent of the height, and the body follows because it is placed from the
// head.
QImage Avatar(int width, int height, bool portrait)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xee, 0xf2, 0xf6));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc4, 0xcd, 0xd8));
    // Measuring by the shorter side keeps the head round and in proportion on a tall picture: 151
    // x 201 gives a unit of 15.1 and a head radius of about 31.7.
    const qreal unit = qMin(width, height) / 10.0;
    const QPointF head(width / 2.0, height * (portrait ? 0.38 : 0.36));
    p.drawEllipse(head, unit * 2.1, unit * 2.1);
    QPainterPath body;
    // The ellipse runs past the bottom on purpose of shape, so only its upper part shows as
    // shoulders. At 150 x 150 it spans y 93 to 198 and is cut at 150.
    body.addEllipse(QRectF(width / 2.0 - unit * 3.8, head.y() + unit * 2.6, unit * 7.6, unit * 7));
    p.setClipRect(QRect(0, 0, width, height));
    p.drawPath(body);
    return image;
}

QImage DevicePicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf3, 0xf5, 0xf8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The icon takes three fifths of the side and starts one fifth in, which centres it: for 320
    // that is a 192 px icon at 64, with 64 left on the far side. The integer division is exact for
    // sizes divisible by 5.
    const QImage icon = IconPainter::Paint(G::Device, size * 3 / 5, QColor(0x9a, 0xa5, 0xb3));
    p.drawImage(QPoint(size / 5, size / 5), icon);
    return image;
}

QImage Hand(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x9a, 0xa5, 0xb3), 2));
    p.setBrush(QColor(0xf3, 0xf5, 0xf8));
    // Palm and five fingers, drawn as rounded bars.
    const qreal fw = width / 9.0;
    // Top of each finger as a share of the height, left to right. Every bar is 0.6 of the height
    // long, so all of them reach below the palm's top edge at 0.5; a top value under -0.1 would
    // leave a gap.
    const qreal tops[] = {0.34, 0.12, 0.05, 0.12, 0.26};
    for (int i = 0; i < 5; ++i) {
        // A step of 1.25 finger widths leaves a quarter width between bars. At width 260 a finger
        // is about 28.9 wide and the next one starts about 36.1 further right.
        const qreal x = width * 0.18 + i * fw * 1.25;
        p.drawRoundedRect(QRectF(x, height * tops[i], fw, height * 0.6), fw / 2, fw / 2);
    }
    // Drawn after the fingers so that its opaque fill hides their lower ends and outlines, joining
    // the bars into one hand.
    p.drawRoundedRect(QRectF(width * 0.15, height * 0.5, width * 0.65, height * 0.45), 20, 20);
    return image;
}

QImage RecordStrip()
{
    // 24 x 24 pieces: x 0 a day with a record, x 120 the same when selected.
    QImage image(144, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The strip has room for six pieces, and only the first and the last are painted. The four
    // between them stay transparent, and the width must remain 144 for the piece at x 120 to fit.
    p.drawImage(QPoint(0, 0), IconPainter::Paint(G::Record, 24, kGrey));
    p.drawImage(QPoint(120, 0), IconPainter::Paint(G::Record, 24, kAccent));
    return image;
}

// Builds the turning ring as grey levels only; the colours are handed to GifWriter separately. The
// pattern repeats after 12 frames, so a count that is not a multiple of 12 would make the loop
// jump.
QList<QImage> SpinnerFrames(int size, int count)
{
    QList<QImage> frames;
    constexpr int kDots = 12;
    for (int f = 0; f < count; ++f) {
        QImage frame(size, size, QImage::Format_Grayscale8);
        frame.fill(0);
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Radius and dot size are shares of the side, so the ring fits at any size: the outer edge
        // is 0.36 + 0.085 = 0.445 of the side from the centre, below the 0.5 available.
        const qreal radius = size * 0.36;
        const qreal dot = size * 0.085;
        for (int i = 0; i < kDots; ++i) {
            // How many steps dot i trails the leader in frame f. Adding kDots before the remainder
            // keeps the value from going negative: frame 0, dot 11 gives (0 - 11 + 12) % 12 = 1,
            // the dot just behind the leader.
            const int age = (f - i + kDots) % kDots;  // 0 = the leading dot
            // The leader is 255 and each step back loses 20, so age 1 gives 235. Age 11 would give
            // 35 and is raised to 40, which keeps the oldest dot faintly visible.
            const int level = qMax(40, 255 - age * 20);
            p.setBrush(QColor(level, level, level));
            // Subtracting a quarter turn puts dot 0 at the top. Image y grows downwards, so rising
            // i goes clockwise, and so does the leading dot from frame to frame.
            const qreal a = 2 * M_PI * i / kDots - M_PI / 2;
            p.drawEllipse(QPointF(size / 2.0 + radius * std::cos(a), size / 2.0 + radius * std::sin(a)), dot,
                          dot);
        }
        frames.append(frame);
    }
    return frames;
}

void ReportTiles(Output& out)
{
    // Unlike the other icon tables, these entries are complete file names with their suffix. One
    // colour ties a group together: all "Exception-" tiles share one, and so do all "Employee-"
    // tiles.
    const struct {
        const char* file;
        G glyph;
        QColor color;
    } tiles[] = {
        {"Normal-Transaction.png", G::Report, QColor(0x2f, 0x7d, 0xe1)},
        {"AttendanceStatusStatistics.png", G::Chart, QColor(0x26, 0xa8, 0xa5)},
        {"Normal-DailyTotal.png", G::Clock, QColor(0x2f, 0x7d, 0xe1)},
        {"Normal-TimeCard.png", G::Card, QColor(0x2f, 0x7d, 0xe1)},
        {"Normal-TotalTimeCard.png", G::CardType, QColor(0x2f, 0x7d, 0xe1)},
        {"Normal-TimeSummary.png", G::Chart, QColor(0x2f, 0x7d, 0xe1)},
        {"Normal-TimeCardList.png", G::Layers, QColor(0x2f, 0x7d, 0xe1)},
        {"Normal-DailyAttendance.png", G::CalendarEdit, QColor(0x2f, 0x7d, 0xe1)},
        {"Normal-MonthlySummary.png", G::CalendarStar, QColor(0x2f, 0x7d, 0xe1)},
        {"Normal-AttendanceCard.png", G::Card, QColor(0x5c, 0x6b, 0xc0)},
        {"Normal-FlexibleSchedule.png", G::Grid, QColor(0x5c, 0x6b, 0xc0)},
        {"Exception-Exception.png", G::Help, QColor(0xef, 0x6f, 0x61)},
        {"Exception-Latein.png", G::Clock, QColor(0xef, 0x6f, 0x61)},
        {"Exception-Earlyout.png", G::Export, QColor(0xef, 0x6f, 0x61)},
        {"Exception-Absence.png", G::Minus, QColor(0xef, 0x6f, 0x61)},
        {"WorkOvertime-MonthlyStatistics.png", G::Chart, QColor(0xf5, 0xa3, 0x40)},
        {"Employee-Employee.png", G::Person, QColor(0x3f, 0xb2, 0x7f)},
        {"Employee-EmployeeShift.png", G::CalendarPerson, QColor(0x3f, 0xb2, 0x7f)},
        {"Employee-EmployeeInformation.png", G::PersonAdd, QColor(0x3f, 0xb2, 0x7f)},
    };
    for (const auto& tile : tiles) {
        QColor soft = tile.color;
        // The background is the glyph's own colour at 36 of 255, about 14 percent opacity, so a
        // new tile needs only one colour in the table.
        soft.setAlpha(36);
        out.Save(At(kAttendance, QLatin1String(tile.file)),
                 IconPainter::PaintTile(tile.glyph, 70, tile.color, soft));
    }
}

void UserManagerIcons(Output& out)
{
    const struct {
        const char* name;
        G glyph;
    } icons[] = {{"sendcard", G::Card},    {"addcard", G::CardAdd}, {"edit", G::Pencil},
                 {"delete", G::Trash},     {"import", G::Import},   {"export", G::Export},
                 {"cardtype", G::CardType}};
    for (const auto& icon : icons)
        StateSet(out, kUserManager, QLatin1String(icon.name), icon.glyph, 18, false);
    // The hex mark gets only a normal and a pressed picture, with the plain accent colour for
    // pressed instead of StateColor(2), so it stays out of the table above.
    out.Save(At(kUserManager, QStringLiteral("hex-n.png")), IconPainter::Paint(G::Hex, 18, kGrey));
    out.Save(At(kUserManager, QStringLiteral("hex-p.png")), IconPainter::Paint(G::Hex, 18, kAccent));
}

void ThemeStrips(Output& out)
{
    out.Save(At(kTheme, QStringLiteral("devmanage/modify.png")), IconPainter::PaintStrip(G::Pencil, 18));
    out.Save(At(kTheme, QStringLiteral("devmanage/delete.png")), IconPainter::PaintStrip(G::Trash, 18));
    out.Save(At(kTheme, QStringLiteral("devmanage/add.png")), IconPainter::PaintStrip(G::Plus, 18));
    out.Save(At(kTheme, QStringLiteral("UserMgr/ListAddUser.png")),
             IconPainter::PaintStrip(G::PersonAdd, 18));
    out.Save(At(kTheme, QStringLiteral("playback/ToolbarDownLoad.png")),
             IconPainter::PaintStrip(G::Download, 18));
    out.Save(At(kTheme, QStringLiteral("playback/thumbnail.png")), IconPainter::PaintStrip(G::Picture, 18));
    out.Save(At(kTheme, QStringLiteral("playback/ListMoverUp.png")), IconPainter::PaintStrip(G::ArrowUp, 18));
    out.Save(At(kTheme, QStringLiteral("playback/ListMoverDown.png")),
             IconPainter::PaintStrip(G::ArrowDown, 18));
    out.Save(At(kTheme, QStringLiteral("playback/record.png")), RecordStrip());
    out.Save(At(kTheme, QStringLiteral("ACS/lock_info_on.png")), IconPainter::PaintSwitch(48, 18, true));
    out.Save(At(kTheme, QStringLiteral("ACS/photo_peopleset.png")), Avatar(151, 201, true));
    out.Save(At(kTheme, QStringLiteral("ACS/photo_acs.png")), Avatar(151, 201, true));
    out.Save(At(kTheme, QStringLiteral("ACS/Fingers.png")), Hand(260, 200));
    // The three finger tiles share glyph and size and differ only in colour: grey, accent and
    // green. Keeping the size equal lets one replace another without a shift.
    out.Save(At(kTheme, QStringLiteral("ACS/finger.png")),
             IconPainter::PaintTile(G::Finger, 50, kGrey, QColor(0xee, 0xf2, 0xf6)));
    out.Save(At(kTheme, QStringLiteral("ACS/DefineFinger.png")),
             IconPainter::PaintTile(G::Finger, 50, kAccent, kAccentSoft));
    out.Save(At(kTheme, QStringLiteral("ACS/SuccessFinger.png")),
             IconPainter::PaintTile(G::Finger, 50, QColor(0x3f, 0xb2, 0x7f), QColor(0xe3, 0xf5, 0xec)));
    // The arrow is painted on a 10 px square and cropped to rows 2 to 7, which drops two rows
    // above and two below and leaves a centred 10 x 6 picture.
    out.Save(At(kTheme, QStringLiteral("common/arrow-down.png")),
             IconPainter::Paint(G::ArrowDown, 10, kGrey).copy(0, 2, 10, 6));
    out.Save(At(kTheme, QStringLiteral("common/arrow-up.png")),
             IconPainter::Paint(G::ArrowUp, 10, kGrey).copy(0, 2, 10, 6));
    out.Save(At(kTheme, QStringLiteral("devmanage/add.png")), IconPainter::Paint(G::Plus, 18, kAccent));
    out.Save(At(kTheme, QStringLiteral("devmanage/delete.png")), IconPainter::Paint(G::Trash, 18, kAccent));
    out.Save(At(kMainControl, QStringLiteral("Edit.png")), IconPainter::PaintStrip(G::Pencil, 18));
    out.Save(At(kMainControl, QStringLiteral("Delete.png")), IconPainter::PaintStrip(G::Trash, 18));
    out.Save(At(kMainControl, QStringLiteral("default_user150.png")), Avatar(150, 150, false));
    out.Save(At(kMainControl, QStringLiteral("default_device320.png")), DevicePicture(320));
}

void Animations(Output& out)
{
    // Rendered once and written to both targets below, so the two loading animations stay
    // identical.
    const QList<QImage> small = SpinnerFrames(32, 12);
    const QString targets[] = {QStringLiteral("Skin/ReduvUrid/Horalux/loading.gif"),
                               QStringLiteral("Skin/theme1/common/loading.gif")};
    for (const QString& target : targets) {
        // The GIFs do not pass through Output::Save, so their folder is made here and a failed
        // write is recorded with Fail().
        QDir().mkpath(QFileInfo(out.Path(target)).absolutePath());
        if (!GifWriter::Write(out.Path(target), small, kAccent, Qt::white, 8)) out.Fail();
    }
    QList<QImage> scan;
    for (int f = 0; f < 10; ++f) {
        QImage frame(50, 50, QImage::Format_Grayscale8);
        frame.fill(0);
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        const QImage glyph = IconPainter::Paint(G::Finger, 50, Qt::white);
        p.drawImage(0, 0, glyph.convertToFormat(QImage::Format_Grayscale8));
        // The bar is drawn over the glyph and moves down 4 px per frame. Its top goes from y 4 to
        // 40, so in the last of the 10 frames it covers rows 40 to 42 and stays inside the 50 px
        // picture.
        p.fillRect(QRect(4, 4 + f * 4, 42, 3), QColor(255, 255, 255));
        scan.append(frame);
    }
    const QString finger = QStringLiteral("Skin/theme1/ACS/fingerScan.gif");
    QDir().mkpath(QFileInfo(out.Path(finger)).absolutePath());
    if (!GifWriter::Write(out.Path(finger), scan, kAccent, Qt::white, 10)) out.Fail();
}

// The fingerprint tab's prompts in <output>/sound: "%1.wav" and "%1-en.wav" for each, and the
// device failure sound under its two fixed names.
void Sounds(Output& out)
{
    using T = ToneWriter::Tone;
    // The two patterns move in opposite directions so they can be told apart: the first value
    // climbs from 660 to 990 for success and falls from 440 to 220 for failure.
    const QVector<T> success = {{660, 120}, {0, 30}, {990, 180}};
    const QVector<T> failure = {{440, 180}, {0, 40}, {220, 260}};
    const struct {
        const char* name;
        QVector<T> tones;
    } prompts[] = {
        {"fputdown", {{880, 150}}},                   // put the finger down
        {"fmovef", {{880, 90}, {0, 60}, {660, 90}}},  // lift the finger
        {"fingsuccessfulYi", success},                // instrument: enrolled
        {"fingfailureYi", failure},                   // instrument: refused
        {"fingsuccessfuldu", success},                // device: template registered
    };
    // One call is enough for all the files below, because each of them lies directly in this
    // folder.
    QDir().mkpath(out.Path(QStringLiteral("sound")));
    for (const auto& prompt : prompts) {
        for (const char* pattern : {"sound/%1.wav", "sound/%1-en.wav"}) {
            // "fputdown" becomes sound/fputdown.wav and sound/fputdown-en.wav. Both get the same
            // tones, since the prompts contain no speech to translate.
            const QString file = QString::fromLatin1(pattern).arg(QLatin1String(prompt.name));
            if (!ToneWriter::Write(out.Path(file), prompt.tones)) out.Fail();
        }
    }
    // These two names do not follow the "%1" and "%1-en" pair, so they cannot be a row in the
    // table. They reuse the failure tones of the instrument prompt.
    for (const char* file : {"sound/fingfailureldu.wav", "sound/fingerfailure-en.wav"})
        if (!ToneWriter::Write(out.Path(QLatin1String(file)), failure)) out.Fail();
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the QGuiApplication is constructed, because that is when Qt loads its
    // platform plugin. "offscreen" lets the tool run on a build machine without a display, and a
    // value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application exists, since QGuiApplication takes argc by reference and
    // removes the options it recognises. What remains is the program name and the tool's own
    // arguments.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    Output out(QString::fromLocal8Bit(argv[1]));
    NavigationIcons(out);
    CellButtons(out);
    out.Save(At(kAttendance, QStringLiteral("SectionSlider-n.png")), SliderHandle(false));
    out.Save(At(kAttendance, QStringLiteral("SectionSlider-h.png")), SliderHandle(true));
    out.Save(At(kAttendance, QStringLiteral("empty-list.png")), EmptyList());
    out.Save(At(kAttendance, QStringLiteral("Attendance.png")),
             IconPainter::PaintTile(G::Clock, 48, Qt::white, kAccent));
    ReportTiles(out);
    UserManagerIcons(out);
    ThemeStrips(out);
    Animations(out);
    Sounds(out);
    // A failed write does not stop the run, so one pass reports every image that could not be
    // saved. The exit code is then 1; a missing argument gives 2 and a full success 0.
    return out.Ok() ? 0 : 1;
}
