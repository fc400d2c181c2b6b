#pragma once
// What the lot's send and the receipt queries share; not part of the component's interface.
#include "DOZuDFeTipos.h"
#include "dznConversaoNFe.h"

#include <QString>

class TDOZuNFe;
class TNotasFiscais;

// The layout version of the set's first document; AConfigurada for an empty set.
TdznVersaoDF VersaoDoLote(TNotasFiscais &ANotas, TdznVersaoDF AConfigurada);
// Model and state of the lot's first document; the environment must be the configured one.
void DefinirURLDoLote(TDOZuNFe &ANFe, TNotasFiscais &ANotas, TdznVersaoDF AVersaoDF, TLayOut AAutorizacao,
                      TLayOut ARecepcao, TLayOut &ALayout, QString &AURL, QString &AServico, QString &ASoapAction,
                      QString &AVersaoServico, TDOZuTipoAmbiente &ATpAmb);
