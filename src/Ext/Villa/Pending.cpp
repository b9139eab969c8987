/*
 * The calls defined here have empty bodies: they ignore their arguments and do nothing.
 */
#include "Ext/Villa/Taohuayuan.h"

void Taohuayuan::MapEvent(int) {}
void Taohuayuan::OnGuanjiaMenu(int) {}
void Taohuayuan::ItemMenu(int, int, int) {}
