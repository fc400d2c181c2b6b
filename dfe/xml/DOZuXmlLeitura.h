#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

#include "DOZuXmlDocument.h"
#include "DOZuDFeTipos.h"
#include "TDOZuTipoCampo.h"
#include "DateUtils.h"

// What the answer readers take from a node: a child found in any namespace and its content
// typed. A missing node or child reads as empty text, zero or a zero date, so an optional
// group needs no check of its own.
namespace DOZuXmlLeitura {

const TDOZuXmlNode *Filho(const TDOZuXmlNode *ANo, const QString &ANome);
QString Texto(const TDOZuXmlNode *ANo, const QString &ANome);
int Inteiro(const TDOZuXmlNode *ANo, const QString &ANome);
double Decimal(const TDOZuXmlNode *ANo, const QString &ANome, TDOZuTipoCampo ATipo = tcDe2);
TDateTime DataHora(const TDOZuXmlNode *ANo, const QString &ANome, TDOZuTipoCampo ATipo = tcDatHor);
// The attribute's text, trimmed.
QString Atributo(const TDOZuXmlNode *ANo, const QString &ANome);
// The environment an answer states: "1" or "2"; anything else raises EDOZuDFeException, so an
// answer from an unknown environment is never taken as production.
TDOZuTipoAmbiente AmbienteDaResposta(const QString &ATexto);
// The "CNPJ" child, or "CPF" when that is empty.
QString CNPJouCPF(const TDOZuXmlNode *ANo);

inline const TDOZuXmlNode *Filho(const TDOZuXmlNode &ANo, const QString &ANome) { return Filho(&ANo, ANome); }
inline QString Texto(const TDOZuXmlNode &ANo, const QString &ANome) { return Texto(&ANo, ANome); }
inline int Inteiro(const TDOZuXmlNode &ANo, const QString &ANome) { return Inteiro(&ANo, ANome); }
inline double Decimal(const TDOZuXmlNode &ANo, const QString &ANome, TDOZuTipoCampo ATipo = tcDe2)
{
    return Decimal(&ANo, ANome, ATipo);
}
inline TDateTime DataHora(const TDOZuXmlNode &ANo, const QString &ANome, TDOZuTipoCampo ATipo = tcDatHor)
{
    return DataHora(&ANo, ANome, ATipo);
}
inline QString Atributo(const TDOZuXmlNode &ANo, const QString &ANome) { return Atributo(&ANo, ANome); }
inline QString CNPJouCPF(const TDOZuXmlNode &ANo) { return CNPJouCPF(&ANo); }

// Parses an answer and hands its root to ALer, whose result is returned. Empty text, text that
// is not XML and anything ALer throws all come back as false; what ALer filled before a throw
// stays filled.
bool LerResposta(const QByteArray &AXml, const std::function<bool(const TDOZuXmlNode &ARaiz)> &ALer);

} // namespace DOZuXmlLeitura
