#pragma once
#include <QMap>
#include <QString>

// The published SEFAZ addresses (wsnfe_4.00_mod55.xml, wsnfe_4.00_mod65.xml), as the
// catalogue tests compare the built-in catalogue with them.
struct TEnderecoSefaz {
    QString url;
    double versao = 0;  // the data's version attribute as written ("4.00", or "200" for a QR code)
};

// state or authority → environment letter ("P" production, "H" homologation) → service
// element → address. Elements without an address are left out; an unreadable file gives
// an empty map.
using TEnderecosSefaz = QMap<QString, QMap<QString, QMap<QString, TEnderecoSefaz>>>;

TEnderecosSefaz LerEnderecosSefaz(const QString &AArquivo);
