/*
 * Gives the record notification handler an empty default body, which derived forms override.
 */
#include "cmnregthemedform.h"

void CCmnRegThemedForm::HandleRegRecordNotification(qint32, qint32)
{
}
