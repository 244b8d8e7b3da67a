#pragma once
// The program's icon: one byte as eight bits over two byte blocks. The window hands the desktop
// a bitmap at each size the icon theme installs, 16 to 256 pixels; the 16-pixel one is drawn
// pixel by pixel for that size, the others from the 32-unit design. octets.svg and
// octets-16.svg beside this file are the same pictures for the desktop's icon theme.
#include <QIcon>

QIcon IconeOctets();
