#pragma once

#include <QImage>
#include <QWidget>

namespace zengero {

// A bitmap stretched over the whole box, aspect ratio not kept. Pixels of
// the colour of its bottom-left pixel are left out so the parent shows
// through. It takes no input.
class TPicture : public QWidget {
    Q_OBJECT
public:
    TPicture(const QString &imagePath, QWidget *parent);

    const QImage &Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image_;
};

} // namespace zengero
