#pragma once
// Small pieces shared by the NF-e calls' own files; not part of the component's interface.
#include "DateUtils.h"
#include "DOZuDFeTipos.h"
#include "dznConversaoNFe.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

namespace NFeWS {

inline const QString kCRLF = QStringLiteral("\r\n");
inline const QString kNameSpaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// "4.00" whatever the machine's decimal separator.
QString VersaoComPonto(double AVersao);
QString Ambiente(TDOZuTipoAmbiente ATipo);
QString DataHoraTexto(TDateTime AValor);
QString DataHoraOuVazio(TDateTime AValor);
// One "label value " line per pair, each ended by CR LF.
QString Linhas(std::initializer_list<std::pair<const char *, QString>> ALinhas);
// A text as element content: &, <, > and quotes escaped.
QString Escapar(const QString &ATexto);
QByteArray SemDeclaracao(const QByteArray &AXml);
// Every complete <ATag ...>...</ATag> element of the text, in order, tags included.
QList<QByteArray> Elementos(const QByteArray &ATexto, const QByteArray &ATag);
// The content of the first element named ATag (tags left out); empty when absent.
QByteArray Conteudo(const QByteArray &ATexto, const QByteArray &ATag);
// Only digits, exactly ATamanho of them: what SEFAZ's answers may put into file names.
bool SoDigitos(const QString &ATexto, int ATamanho);
// An Id of an event or voiding reduced to its digits; empty unless all ATamanho are digits.
QString DigitosValidados(const QString &AId, int ATamanho);

// The authority whose endpoints serve a state: its own, or the contingency service of the
// emission form (SVC-AN, SVC-RS).
QString AutoridadeDaEmissao(TDOZuTipoEmissao AForma, const QString &AUF);
// The integrator's method: homologation calls take an "H" in front of its name.
QString MetodoIntegrador(TDOZuTipoAmbiente AAmbiente, const QString &AMetodo);
// What a call that failed on our side says about its service, ACabecalho on the first line.
QString Inoperante(const QString &ACabecalho);

// The model of an access key ("55", "65"); APadrao for an empty key or another code.
TdznModeloDF ModeloDaChave(const QString &AChave, TdznModeloDF APadrao);
// An event SEFAZ registered: linked (135), not linked (136) or accepted out of time (155).
inline bool EventoRegistrado(int AcStat) { return AcStat == 135 || AcStat == 136 || AcStat == 155; }

} // namespace NFeWS
