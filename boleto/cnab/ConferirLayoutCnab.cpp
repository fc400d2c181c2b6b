/*
 * Checks the tables that describe CNAB records, not the records themselves, and gives what is
 * inconsistent as a list of texts. A layout is walked record by record and field by field, with a
 * running column that each field must continue; the field's kind then decides which width and
 * source it may have. A return table is checked for fields that lie inside the line and fit the
 * way they are read. Both walks go on after an error, so one call gives all the findings, and an
 * empty list means none.
 */
#include "boleto/cnab/ConferirLayoutCnab.h"

namespace {

// Digits of an amount a 64-bit number holds with room for a sign.
constexpr int kMaiorNumero = 18;

QString Campo(const TDescricaoRegistroCnab &ARegistro, const TDefinicaoCampoCnab &ACampo)
{
    return QStringLiteral("%1 %2-%3").arg(NomeRegistroCnab(ARegistro.Tipo)).arg(ACampo.De).arg(ACampo.Ate);
}

// The width a kind needs, or 0 when any width serves.
QString ConferirTipo(const TDefinicaoCampoCnab &c)
{
    // Gives the first problem as text, or an empty string when kind, width and source agree; the
    // caller tests for empty.
    const int n = c.Tamanho();
    switch (c.Tipo.Especie) {
    case TEspecieCampoCnab::Fixo:
        // A constant's Nome is the literal itself, read as Latin-1, so one byte is one column.
        if (!c.Nome || QString::fromLatin1(c.Nome).size() != n)
            return QStringLiteral("constante de tamanho diferente do campo");
        break;
    case TEspecieCampoCnab::Data:
        // One pattern letter is one column: ddmmyyyy needs a field of 8.
        if (!c.Tipo.Padrao || int(qstrlen(c.Tipo.Padrao)) != n)
            return QStringLiteral("padrão de data de tamanho diferente do campo");
        if (!c.TemLeitor)
            return QStringLiteral("data sem fonte");
        break;
    case TEspecieCampoCnab::Valor:
        // An amount is computed in 64 bits; a Num field takes digits as text, of any width.
        if (!c.TemLeitor)
            return QStringLiteral("valor sem fonte");
        // The largest signed 64-bit number has 19 digits, so any amount of 18 fits and one of 19
        // may not.
        if (n > kMaiorNumero)
            return QStringLiteral("valor mais largo que %1 dígitos").arg(kMaiorNumero);
        if (c.Tipo.Casas < 0 || c.Tipo.Casas > 8)
            return QStringLiteral("casas decimais fora de 0 a 8");
        break;
    case TEspecieCampoCnab::Formatado:
        if (c.Tipo.Preenchimento == 0)
            return QStringLiteral("formatado sem caractere de preenchimento");
        break;
    default:
        break;
    }
    const bool lPreenchimento =
        c.Tipo.Especie == TEspecieCampoCnab::Brancos || c.Tipo.Especie == TEspecieCampoCnab::Zeros;
    // Blanks and zeros are written from the kind alone, so a Nome there would go unused.
    if (lPreenchimento && c.Nome)
        return QStringLiteral("brancos ou zeros com fonte");
    if (!lPreenchimento && !c.Nome)
        return QStringLiteral("campo sem fonte (brancos e zeros têm tipo próprio)");
    return QString();
}

}  // namespace

QStringList ConferirLayoutCnab(const TDescricaoLayoutCnab &ALayout)
{
    QStringList lErros;
    if (ALayout.Tamanho != 240 && ALayout.Tamanho != 400)
        lErros << QStringLiteral("%1: tamanho %2").arg(ALayout.Nome).arg(ALayout.Tamanho);
    for (const TDescricaoRegistroCnab &r : ALayout.Registros) {
        const QString lRegistro = QStringLiteral("%1, %2").arg(ALayout.Nome, NomeRegistroCnab(r.Tipo));
        // A 240 layout takes records of 240 only. In a 400 layout any record may have 444, while
        // the long detail and the short header are tied to their own record type.
        const bool lTamanhoValido = r.Tamanho == ALayout.Tamanho || (ALayout.Tamanho == 400 && r.Tamanho == 444) ||
                                    (ALayout.Tamanho == 400 && r.Tipo == TTipoRegistroCnab::Detalhe1 &&
                                     r.Tamanho == kDetalheLongoCnab400) ||
                                    (ALayout.Tamanho == 400 && r.Tipo == TTipoRegistroCnab::HeaderArquivo &&
                                     r.Tamanho == kHeaderCurtoCnab400);
        if (!lTamanhoValido)
            lErros << QStringLiteral("%1: registro de %2 caracteres").arg(lRegistro).arg(r.Tamanho);
        // Columns count from 1 and both ends belong to the field: after 1-3 the next must start at
        // 4, so 5 leaves a gap and 3 overlaps.
        int lProximo = 1;
        for (const TDefinicaoCampoCnab &c : r.Campos) {
            if (c.De != lProximo)
                lErros << QStringLiteral("%1: campo em %2, esperado em %3").arg(lRegistro, Campo(r, c)).arg(lProximo);
            if (c.Ate < c.De)
                lErros << QStringLiteral("%1: %2 termina antes de começar").arg(lRegistro, Campo(r, c));
            const QString lTipo = ConferirTipo(c);
            if (!lTipo.isEmpty())
                lErros << QStringLiteral("%1: %2: %3").arg(lRegistro, Campo(r, c), lTipo);
            // Going on from the field's own end keeps one gap from being reported again at the
            // fields after it.
            lProximo = c.Ate + 1;
        }
        if (lProximo - 1 != r.Tamanho)
            lErros << QStringLiteral("%1: campos até %2, registro de %3").arg(lRegistro).arg(lProximo - 1).arg(r.Tamanho);
    }
    return lErros;
}

QStringList ConferirRetornoCnab(const TDescricaoRetornoCnab &ARetorno)
{
    QStringList lErros;
    const QString &n = ARetorno.Nome;
    if (ARetorno.Tamanho != 240 && ARetorno.Tamanho != 400)
        lErros << QStringLiteral("%1: tamanho %2").arg(n).arg(ARetorno.Tamanho);
    // The bank number takes three columns: in a line of 400 it starts at 398 at the latest.
    if (ARetorno.PosicaoBanco < 1 || ARetorno.PosicaoBanco + 2 > ARetorno.Tamanho)
        lErros << QStringLiteral("%1: número do banco fora da linha").arg(n);
    for (const TDescricaoCampoRetornoCnab &c : ARetorno.Campos) {
        const QString lCampo = QStringLiteral("%1, %2 %3-%4").arg(n, c.Nome).arg(c.De).arg(c.Ate);
        const int lTamanho = c.Ate - c.De + 1;
        if (c.De < 1 || c.Ate > ARetorno.Tamanho || lTamanho < 1)
            lErros << QStringLiteral("%1: fora da linha").arg(lCampo);
        switch (c.Leitura) {
        case TLeituraCnab::DataDDMMYY:
        case TLeituraCnab::DataDDMMYYEstrita:
        case TLeituraCnab::DataDDMMYYOuVazia:
            if (lTamanho != 6)
                lErros << QStringLiteral("%1: data ddmmyy em %2 caracteres").arg(lCampo).arg(lTamanho);
            break;
        case TLeituraCnab::DataDDMMYYYY:
        case TLeituraCnab::DataDDMMYYYYEstrita:
        case TLeituraCnab::DataDDMMYYYYOuVazia:
        case TLeituraCnab::DataDDMMYYYYOuZeros:
            if (lTamanho != 8)
                lErros << QStringLiteral("%1: data ddmmyyyy em %2 caracteres").arg(lCampo).arg(lTamanho);
            break;
        case TLeituraCnab::Inteiro:
        case TLeituraCnab::InteiroEstrito:
        case TLeituraCnab::InteiroAparadoEstrito:
            // Nine digits, at most 999999999, fit a 32-bit int; ten may not.
            if (lTamanho > 9)
                lErros << QStringLiteral("%1: inteiro de %2 dígitos").arg(lCampo).arg(lTamanho);
            break;
        case TLeituraCnab::Valor:
        case TLeituraCnab::ValorEstrito:
        case TLeituraCnab::ValorAparadoEstrito:
            if (lTamanho > 16)
                lErros << QStringLiteral("%1: valor de %2 dígitos").arg(lCampo).arg(lTamanho);
            break;
        default:
            break;
        }
    }
    return lErros;
}
