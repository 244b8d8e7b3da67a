#pragma once
// The program's icon: one byte as eight bits over two byte blocks, drawn at any size.
// octets.svg beside this file is the same picture for the desktop's icon theme.
#include <QIcon>

QIcon IconeOctets();
