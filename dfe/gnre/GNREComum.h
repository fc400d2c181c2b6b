#pragma once
#include <QByteArray>
#include <QString>

#include "Currency.h"
#include "DOZuDFeTipos.h"

// Small text tools the GNRE messages share.
namespace GNRE {

// The content between the first start tag of AName (a blank or ">" after the name, any
// letter case; with a namespace prefix when the plain name is absent) and the next end tag,
// untrimmed; empty when absent.
QString ConteudoDoElemento(const QString &ATexto, const QString &ANome);
QByteArray ConteudoDoElemento(const QByteArray &ATexto, const QByteArray &ANome);
// An answer element's content as text: UTF-8 decoded, character references replaced.
QString DecodificarResposta(const QByteArray &AConteudo);
// An amount of a message, "." or "," before the cents, read without passing through a
// double: the 15 digits of the largest amount stay exact. Unreadable text gives 0.
Currency TextoParaValor(const QString &ATexto);
// "1" production, "2" test.
QString AmbienteTexto(TDOZuTipoAmbiente AAmbiente);
TDOZuTipoAmbiente TextoAmbiente(const QString &ATexto);
// "2.00" whatever the machine's decimal separator.
QString VersaoComPonto(double AVersao);
// True for "S" in any case: every flag of a GNRE answer.
inline bool Sim(const QString &AFlag) { return AFlag.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0; }

} // namespace GNRE
