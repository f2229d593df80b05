/*
 * Switches the toolkit's symbols to export where Quorvel_EXPORTS is defined and to import
 * elsewhere.
 */
#pragma once

#include <QtGlobal>

#ifdef Quorvel_EXPORTS
#define QUORVEL_EXPORT Q_DECL_EXPORT
#else
#define QUORVEL_EXPORT Q_DECL_IMPORT
#endif
