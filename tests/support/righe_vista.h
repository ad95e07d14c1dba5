#pragma once
#include <QAbstractItemView>
#include <QPoint>
#include <QRect>

// Where line `riga` of a list box stands in its view's viewport, for real mouse clicks.
inline QRect rettangoloRiga(const QAbstractItemView* vista, int riga) {
  return vista->visualRect(vista->model()->index(riga, 0));
}
inline QPoint centroRiga(const QAbstractItemView* vista, int riga) {
  return rettangoloRiga(vista, riga).center();
}
