/*
 * Shows a fixed picture and heading above a message that the caller supplies through setMessage.
 */
#include "InValidWidget.h"

#include "ui_InValidWidget.h"

constexpr int TitlePoints = 24;
constexpr int MessagePoints = 18;

static void styleLine(QLabel *label, int points)
{
    label->setStyleSheet("color:#666666;");
    label->setFont(QFont("Microsoft YaHei", points, QFont::Bold, false));
}

InValidWidget::InValidWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::InValidWidget>())
{
    // Creates the labels that initUI fills, so it has to run first.
    ui->setupUi(this);
    initUI();
}

InValidWidget::~InValidWidget() = default;

void InValidWidget::initUI()
{
    ui->pictureLabel->setPixmap(QPixmap(":/CommonSkin/Penlowa/Images/Penlowe/pic_nodata.png"));
    ui->textLabel1->setText(tr("Hint"));
    styleLine(ui->textLabel1, TitlePoints);
    styleLine(ui->textLabel2, MessagePoints);
}

// Replaces only the text; the colour and font set by initUI remain.
void InValidWidget::setMessage(const QString &message)
{
    ui->textLabel2->setText(message);
}
