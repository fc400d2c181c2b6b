/*
 * Turns record kinds and field positions into the Portuguese text of the engine's messages.
 * Problems met while writing a record are gathered as lines of text and writing goes on, whereas a
 * missing record or an overlay row that doesn't fit raises EDOZuBoleto at once. Both paths take
 * the record's name from the same switch.
 */
#include "boleto/cnab/TLayoutCnab.h"

#include "boleto/EDOZuBoleto.h"

QString NomeRegistroCnab(TTipoRegistroCnab ATipo)
{
    switch (ATipo) {
    case TTipoRegistroCnab::HeaderArquivo: return QStringLiteral("header do arquivo");
    case TTipoRegistroCnab::HeaderLote: return QStringLiteral("header do lote");
    case TTipoRegistroCnab::SegmentoP: return QStringLiteral("segmento P");
    case TTipoRegistroCnab::SegmentoQ: return QStringLiteral("segmento Q");
    case TTipoRegistroCnab::SegmentoR: return QStringLiteral("segmento R");
    case TTipoRegistroCnab::SegmentoS: return QStringLiteral("segmento S");
    case TTipoRegistroCnab::SegmentoT: return QStringLiteral("segmento T");
    case TTipoRegistroCnab::SegmentoU: return QStringLiteral("segmento U");
    case TTipoRegistroCnab::SegmentoY: return QStringLiteral("segmento Y");
    case TTipoRegistroCnab::Detalhe1: return QStringLiteral("registro 1");
    case TTipoRegistroCnab::Detalhe2: return QStringLiteral("registro 2");
    case TTipoRegistroCnab::Detalhe3: return QStringLiteral("registro 3");
    case TTipoRegistroCnab::Detalhe4: return QStringLiteral("registro 4");
    case TTipoRegistroCnab::Detalhe5: return QStringLiteral("registro 5");
    case TTipoRegistroCnab::Detalhe7: return QStringLiteral("registro 7");
    case TTipoRegistroCnab::TrailerLote: return QStringLiteral("trailer do lote");
    case TTipoRegistroCnab::TrailerArquivo: return QStringLiteral("trailer do arquivo");
    }
    // Reached only by a value outside the enumeration, which leaves the name blank in the message.
    return QString();
}

void TProblemasCnab::Adicionar(const QString &AOrigem, TTipoRegistroCnab ARegistro,
                               const TDefinicaoCampoCnab &ACampo, const QString &AMotivo)
{
    // Without a reader, Nome is the constant's own text and not a field name, so it is left out.
    const QString lCampo = ACampo.Nome && ACampo.TemLeitor ? QStringLiteral(" (%1)").arg(QString::fromUtf8(ACampo.Nome))
                                                           : QString();
    // Each arg call fills the lowest markers left, so the order counts: positions 18 to 20 with a
    // reader named X give "posições 18 a 20 (X): " and the reason.
    FItens.append(QStringLiteral("%1, %2, posições %3 a %4%5: %6")
                      .arg(AOrigem, NomeRegistroCnab(ARegistro))
                      .arg(ACampo.De)
                      .arg(ACampo.Ate)
                      .arg(lCampo, AMotivo));
}

// With no problems the result is still the introduction and a line break.
QString TProblemasCnab::Texto(const QString &AIntroducao) const
{
    return AIntroducao + QStringLiteral("\r\n") + FItens.join(QStringLiteral("\r\n"));
}

namespace CnabDetalhe {

void RecusarRegistro(const QString &ALayout, TTipoRegistroCnab ATipo)
{
    throw EDOZuBoleto(QStringLiteral("O layout %1 não tem %2").arg(ALayout, NomeRegistroCnab(ATipo)));
}

// Raised while an overlay is being constructed, so no half-replaced layout results. With base
// fields 1-3 and 4-7, a row from 1 to 5 ends inside the second field and is refused.
void RecusarTroca(const QString &ALayout, TTipoRegistroCnab ATipo, int ADe, const QString &AMotivo)
{
    throw EDOZuBoleto(QStringLiteral("Layout %1, %2, posição %3: %4").arg(ALayout, NomeRegistroCnab(ATipo)).arg(ADe).arg(AMotivo));
}

}  // namespace CnabDetalhe
