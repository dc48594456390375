#pragma once
// A line edit for values that can be longer than the field (department paths, names): while it has
// no focus and its text does not fit, it shows the text cut with an ellipsis (at its end unless told
// otherwise) and offers the whole text as its tooltip. text() always stays the whole text; with
// focus it edits as any line edit.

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
    // What the field shows without focus: the text, or the text cut with an ellipsis where the
    // elide mode says (a path elided at its left keeps its last part in view).
    QString ShownText() const;
    void SetElideMode(Qt::TextElideMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect TextRect() const;
    void UpdateToolTip();
    // Set when the tooltip holds the text because of the cut; a tooltip set from outside stays.
    bool m_tipIsText = false;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
};

}  // namespace Horalux
