/*
 * Draws a design element as a symbol with two captions below it, and keeps the lines to linked
 * elements attached while it is dragged. The constructor settles the texts and the picture once,
 * so painting only reads them. linkTo enters a line at both of its ends, and itemChange then
 * redraws that line whenever either end moves. A press stores the position and the release
 * compares with it, so that only a real move is announced.
 */
#include "ElementItem.h"

#include "ElementTypes.h"
#include "framework/DesignElement.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace standin {

// The item's origin is the middle of its symbol.
constexpr QRect SymbolBox(-24, -24, 48, 48);
constexpr QRect NameBox(-70, 26, 140, 16);
constexpr QRect DetailBox(-70, 42, 140, 15);
constexpr QRgb NameColor = 0x22262e;
constexpr QRgb DetailColor = 0x737a87;
constexpr QRgb LinkColor = 0xa9b1c2;

static void drawCaption(QPainter *painter, const QRect &box, const QString &text, QRgb color)
{
    const QFontMetrics metrics = painter->fontMetrics();
    const QString shown = metrics.elidedText(text.simplified(), Qt::ElideRight, box.width());
    // On white, so that a link passing behind does not strike it through.
    painter->fillRect(metrics.boundingRect(box, Qt::AlignCenter, shown) & box, Qt::white);
    painter->setPen(color);
    painter->drawText(box, Qt::AlignCenter, shown);
}

ElementItem::ElementItem(const DesignElement &element)
    : name_(element.name().isEmpty() ? element.id() : element.name())
{
    // A group reads type levels 2 and 3, any other element 1 and 2: the lower level picks the
    // symbol's file, the higher one fills the detail line.
    const bool isGroup = element.isIn(ElementType::Plural);
    const int typeLevel = isGroup ? 2 : 1;
    detail = element.getType(typeLevel + 1);
    if (isGroup)
        detail.prepend(QString("%1 × ").arg(element.elements().size()));
    if (!symbol.load(":/Host/devices/" + element.getType(typeLevel) + ".png"))
        symbol.load(":/Host/devices/other.png");

    // Without ItemSendsGeometryChanges, Qt would not report moves to itemChange, and the lines
    // would stay behind.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setCursor(Qt::OpenHandCursor);
}

QGraphicsLineItem *ElementItem::linkTo(ElementItem *other)
{
    auto *line = new QGraphicsLineItem(QLineF(pos(), other->pos()));
    line->setPen(QPen(QColor(LinkColor), 1.5));
    // The items keep the default z value of 0, so the line passes behind them.
    line->setZValue(-1);
    links.push_back({line, other});
    other->links.push_back({line, this});
    return line;
}

QRectF ElementItem::boundingRect() const
{
    // The union spans x from -70 to 70 and y from -24 to 57.
    return SymbolBox | NameBox | DetailBox;
}

void ElementItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPixmap(SymbolBox, symbol);
    drawCaption(painter, NameBox, name_, NameColor);
    drawCaption(painter, DetailBox, detail, DetailColor);
}

QVariant ElementItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionHasChanged) {
        for (const Link &link : links)
            link.line->setLine({pos(), link.other->pos()});
    }
    return QGraphicsObject::itemChange(change, value);
}

void ElementItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragStart = pos();
    QGraphicsObject::mousePressEvent(event);
}

void ElementItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && pos() != dragStart)
        emit dragged(dragStart);
}

} // namespace standin
