#pragma once
// The animated overlay shown while a fingerprint is awaited: the scan animation, centred.

#include <QSize>
#include <QWidget>

class QLabel;
class QMovie;

namespace Horalux {

class ATTFingerWait : public QWidget {
    Q_OBJECT
public:
    explicit ATTFingerWait(QWidget* parent);
    ~ATTFingerWait() override;

    // Raises and shows the overlay and runs the animation.
    void Start();
    void Stop();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_label = nullptr;
    QMovie* m_movie = nullptr;  // no Qt parent; deleted here
    QSize m_gifSize;
};

}  // namespace Horalux
