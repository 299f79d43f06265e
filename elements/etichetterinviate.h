// Measure labels put off. Labels are drawn only while their element is selected, and a
// large imported drawing would carry tens of thousands of them that nobody looks at: an
// import gives its elements their measures and leaves the labels to the element's first
// selection. (Files never hold labels: a reader makes them again.)
#ifndef ETICHETTERINVIATE_H
#define ETICHETTERINVIATE_H

class CTipiElementi;
class QGraphicsItem;

namespace etichetteRinviate {

// Item data key of an element whose labels are still to be made.
constexpr int kChiave = 0x7B11;

void rinvia(QGraphicsItem* item);
bool rinviate(const QGraphicsItem* item);
// Makes the labels of an element that had them put off; nothing for any other.
void assicura(CTipiElementi* elemento);

} // namespace etichetteRinviate

#endif // ETICHETTERINVIATE_H
