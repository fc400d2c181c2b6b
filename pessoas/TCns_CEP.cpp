/*
 * Builds the postal-code search for two database layouts and binds what the operator typed.
 * RetornaSQL starts an empty parameter list, writes the select part and then calls RetornaFiltro,
 * which reuses or extends that list. AtribuirParametros later copies the collected values into the
 * statement by name. The numbering of the parameters ties these steps together, so their order
 * must not change.
 */
#include "pessoas/TCns_CEP.h"

#include "TAbsQuery.h"
#include "TBaseDadosCEP.h"

namespace {

// Adds one condition, with " and " before it unless it is the first.
void E(QString &pFiltro, const QString &pCondicao)
{
    pFiltro += (pFiltro.isEmpty() ? QString() : QStringLiteral(" and ")) + pCondicao;
}

}  // namespace

TCns_CEP::TCns_CEP(TComponent *AOwner, TAbsDataBase *) : TBasePesquisa(AOwner, TBaseDadosCEP::BD()) {}

bool TCns_CEP::BaseNova() const
{
    return TBaseDadosCEP::BD()->BaseNova();
}

QStringList TCns_CEP::Palavras() const
{
    // "rua, , flores" gives "rua" and "flores"; a text of commas and blanks gives no words, and
    // the search falls back to street, city and state.
    QStringList r;
    for (const QString &p : ChaveConsulta.split(QLatin1Char(',')))
        if (!p.trimmed().isEmpty())
            r << p.trimmed();
    return r;
}

QStringList TCns_CEP::Formas(const QString &pPalavra)
{
    const QString b = QStringLiteral("|");
    // RetornaFiltro counts on exactly four forms per word. Adding or removing one here means
    // changing its loop too, or the parameter numbers shift.
    return {b + pPalavra + b, pPalavra + b, pPalavra, b + pPalavra};
}

QString TCns_CEP::Parametro(const Variant &pValor)
{
    // The number comes from the list size before the append: the first value is stored as P1 and
    // returned as ":P1", the next as P2.
    const QString lNome = QStringLiteral("P%1").arg(FParametros.size() + 1);
    FParametros.append({lNome, pValor});
    return QLatin1Char(':') + lNome;
}

// The statement and its filter share the parameters: the statement names them
// first, the filter (called next) reuses each word's four.
QString TCns_CEP::RetornaSQL()
{
    // Restarts the numbering at P1, which the filter assumes when it refers to the words by
    // number.
    FParametros.clear();
    QString lSQL;
    if (BaseNova()) {
        lSQL = QStringLiteral("select ");
        const QStringList lPalavras = Palavras();
        if (!lPalavras.isEmpty()) {
            QStringList lSomas;
            // CONSULTA adds up where each form is found, 0 when absent. For the key "|RUA|FLORES|"
            // and the word "RUA" the positions are 1, 2, 2 and 1, so 6. The coalesce keeps a null
            // key from making the whole sum null.
            for (const QString &w : lPalavras)
                for (const QString &f : Formas(w))
                    lSomas << QStringLiteral("position(cast(%1 as varchar(200)) in coalesce(a.CHAVE_CONSULTA, ''))")
                                  .arg(Parametro(Variant(f)));
            lSQL += QStringLiteral("(") + lSomas.join(QStringLiteral(" + ")) + QStringLiteral(") as CONSULTA, ");
        }
        lSQL += QStringLiteral("a.UF, a.CIDADE, a.BAIRRO, a.TIPO_LOGRADOURO, a.LOGRADOURO, a.LOGRADOURO_COMPLETO, a.CEP, "
                               "a.COMPLEMENTO, a.NOME, a.CHAVE_CONSULTA\nFROM CEPS a");
    } else {
        // The column names match those of the newer layout, so readers of the result find CEP,
        // street, city, state and district under the same names.
        lSQL = QStringLiteral("select MN.CEP CEP, MN.NOME LOGRADOURO_COMPLETO, loc.NOME CIDADE, loc.UF UF, BAI.NOME BAIRRO\n"
                              "from MAIN mn\n"
                              "inner join localidades loc on (mn.localidade = loc.codigo)\n"
                              "inner join bairros bai on (bai.codigo = (MN.codigo_bairro_ini + MN.codigo_bairro_fim)) "
                              "and (bai.localidade = loc.codigo)");
    }
    // Has to come after the select list, where the words' parameters are created.
    const QString lFiltro = RetornaFiltro();
    if (!lFiltro.isEmpty())
        lSQL += QStringLiteral("\nwhere ") + lFiltro;
    return lSQL;
}

// Meant to be called through RetornaSQL: on its own, the word branch would name parameters that
// were not registered, and the other branches would append theirs again on each call.
QString TCns_CEP::RetornaFiltro()
{
    QString f;
    const QString lLogradouro = Logradouro.trimmed();
    const QString lCidade = Cidade.trimmed();
    const QString lUF = UF.trimmed();
    if (BaseNova()) {
        const QStringList lPalavras = Palavras();
        // Search words take over completely: street, city and state are ignored when there is at
        // least one word.
        if (!lPalavras.isEmpty()) {
            // The statement already named the words' parameters, in this order.
            int lIndice = 0;
            QStringList lPorPalavra;
            for (int i = 0; i < lPalavras.size(); ++i) {
                QStringList lOu;
                // The index runs on across words, so the first uses P1 to P4 and the second P5 to
                // P8. One matching form is enough for a word, but every word must match.
                for (int j = 0; j < 4; ++j, ++lIndice)
                    lOu << QStringLiteral("a.CHAVE_CONSULTA containing cast(:P%1 as varchar(200))").arg(lIndice + 1);
                lPorPalavra << QStringLiteral("(") + lOu.join(QStringLiteral(" or ")) + QStringLiteral(")");
            }
            return QStringLiteral("(") + lPorPalavra.join(QStringLiteral(" and ")) + QStringLiteral(")");
        }
        // The street may match anywhere in the name here, while the older layout matches just its
        // beginning. City matches by its beginning in both, and the state gets no wildcard.
        if (!lLogradouro.isEmpty())
            E(f, QStringLiteral("a.LOGRADOURO_COMPLETO like %1")
                     .arg(Parametro(Variant(QLatin1Char('%') + lLogradouro + QLatin1Char('%')))));
        if (!lCidade.isEmpty())
            E(f, QStringLiteral("a.CIDADE like %1").arg(Parametro(Variant(lCidade + QLatin1Char('%')))));
        if (!lUF.isEmpty())
            E(f, QStringLiteral("a.UF like %1").arg(Parametro(Variant(lUF))));
        return f;
    }
    if (!lLogradouro.isEmpty())
        E(f, QStringLiteral("MN.NOME like %1").arg(Parametro(Variant(lLogradouro + QLatin1Char('%')))));
    if (!lCidade.isEmpty())
        E(f, QStringLiteral("loc.NOME like %1").arg(Parametro(Variant(lCidade + QLatin1Char('%')))));
    if (!lUF.isEmpty())
        E(f, QStringLiteral("loc.UF like %1").arg(Parametro(Variant(lUF))));
    return f;
}

void TCns_CEP::DefinirFiltro(const QString &pFiltro, const QString &pValor)
{
    // The names are compared with exact case; any other filter goes to the base class.
    if (pFiltro == QLatin1String("UF"))
        UF = pValor;
    else if (pFiltro == QLatin1String("LOGRADOURO"))
        Logradouro = pValor;
    else if (pFiltro == QLatin1String("CIDADE"))
        Cidade = pValor;
    else
        TBasePesquisa::DefinirFiltro(pFiltro, pValor);
}

void TCns_CEP::LimpaFiltro()
{
    Logradouro.clear();
    UF.clear();
    Cidade.clear();
    ChaveConsulta.clear();
}

void TCns_CEP::AtribuirParametros(TAbsStatement &pStatement)
{
    for (int i = 0; i < pStatement.ParamCount(); ++i) {
        TAbsParam &p = pStatement.Params(i);
        // The statement names a word's parameter in the select list and again in the filter, so
        // each entry is matched by name and not by position. Parameters with no match are left
        // alone.
        for (const auto &[lNome, lValor] : std::as_const(FParametros))
            if (p.Name().compare(lNome, Qt::CaseInsensitive) == 0)
                p.SetValue(lValor);
    }
}
