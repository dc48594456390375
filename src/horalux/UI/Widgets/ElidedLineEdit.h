#pragma once
// A line edit for values that can be longer than the field (department paths, names): while it has
// no focus and its text does not fit, it shows the text cut with an ellipsis (at its end unless it
// is given a way of its own) and offers the whole text as its tooltip. text() always stays the whole
// text; with focus it edits as any line edit.

#include <functional>

#include "RUZAR/KWLineEdit.h"

class QComboBox;

namespace Horalux {

class ElidedLineEdit : public RUZAR::KWLineEdit {
    Q_OBJECT
public:
    explicit ElidedLineEdit(QWidget* parent = nullptr);
    ~ElidedLineEdit() override;

    // Makes a new one the line edit of an editable combo box (the combo owns it).
    static ElidedLineEdit* InstallIn(QComboBox* combo);

    // True while the text is wider than the room the field gives it (focus aside).
    bool IsElided() const;
    // What the field shows without focus: the text, or the text cut with an ellipsis.
    QString ShownText() const;
    // How a text that does not fit is cut: (text, metrics, width in pixels) -> what is shown.
    using Elider = std::function<QString(const QString&, const QFontMetrics&, int)>;
    void SetElider(Elider elider);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect TextRect() const;
    void UpdateToolTip();
    // Set when the tooltip holds the text because of the cut; a tooltip set from outside stays.
    bool m_tipIsText = false;
    Elider m_elider;  // none: cut at the end
};

}  // namespace Horalux
