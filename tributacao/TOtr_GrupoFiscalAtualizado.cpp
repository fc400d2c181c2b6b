/*
 * Fills PRODUTO_FISCAL for one product fiscal group, either by copying the rows of another group
 * or by giving products a row of default taxes. The caller sets the public fields, TipoGrupoFiscal
 * picks the branch, and Executar runs Validar before it builds a single insert from a select. Both
 * inserts pass over products that already have a row in the target group, so a repeated run adds
 * just the missing ones. A failure inside the transaction rolls back the whole insert.
 */
#include "tributacao/TOtr_GrupoFiscalAtualizado.h"

#include <memory>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "uT_TipoComumException.h"
#include "enums/TGrupoFiscal.h"

namespace {

// The framing code of a row without one of its own.
constexpr int kEnquadramentoPadrao = 126;

// Throws on every call, so the checks in Validar need no else or return after it, and the first
// one that fails decides the message. The literals hold accented letters and are read as UTF-8.
void Recusar(const char *pMensagem)
{
    throw TExceptionValidacao(QString::fromUtf8(pMensagem));
}

// The columns a copy takes unchanged, beside key, product and group.
const QString kColunasCopiadas = QStringLiteral(
    "ORIGEM_MERCADORIA, FK_ICMS, ICMS_CST_INTERNO, FK_BL_DESC_INTERNO, ICMS_CST_INTERESTADUAL, "
    "FK_BL_DESC_INTERESTADUAL, IPI_CST, IPI_PERCENTUAL, PIS_CST, PIS_PERCENTUAL, COFINS_CST, COFINS_PERCENTUAL, "
    "ISS_PERCENTUAL, BC_SUBS_TRIBUTARIA, VALOR_SUBS_TRIBUTARIA, FK_BL_PT_DESC_INTERNO, FK_BL_PT_DESC_INTERESTADUAL, "
    "FK_CODIGO_ENQUADRAMENTO_IPI, FK_FCP, FCP_ST, FCP_ST_BASE, ALIQ_CONS, BENEFICIO_CODIGO, ALIQ_ICMS_FCP, "
    "VALOR_ICMS, PERC_RED_ICMS_ST, ICMS_DIF_PERCENTUAL, FK_ICMS_RED_ST, ADREMICMSRET, CSOSN_PADRAO, "
    "TIPO_ST_RESTITUICAO");

// Splits on a comma followed by one space, so kColunasCopiadas must keep exactly that separator,
// also where its literals join. With "PF." the start "ORIGEM_MERCADORIA, FK_ICMS" becomes
// "PF.ORIGEM_MERCADORIA, PF.FK_ICMS". The order is kept, because the insert matches its two column
// lists by position.
QString ComPrefixo(const QString &pPrefixo)
{
    QStringList lColunas = kColunasCopiadas.split(QStringLiteral(", "));
    for (QString &c : lColunas)
        c.prepend(pPrefixo);
    return lColunas.join(QStringLiteral(", "));
}

}  // namespace

// These values repeat the member initializers of the class; change both together, or a cleared
// object will differ from a new one. FKICMS returns to 0, which Validar refuses for tValorPadrao,
// so an ICMS key must be set again before default rows can be made.
void TOtr_GrupoFiscalAtualizado::Limpar()
{
    OrigemMercadoria = 0;
    CopiarOrigemMercadoria = false;
    GrupoFiscalCopiaID = 0;
    ICMSCSTInterno = QStringLiteral("00");
    ICMSCSTInterestadual = QStringLiteral("00");
    FKICMS = 0;
    FKFCP = 0;
    PISCST = QStringLiteral("49");
    COFINSCST = QStringLiteral("49");
    IPICST = QStringLiteral("53");
    PISPercentual = 0;
    COFINSPercentual = 0;
    IPIPercentual = 0;
}

// With pValidarDestino false the settings can be checked before the target group has an id, and
// pGrupoFiscalID is then ignored. Nothing is changed here.
void TOtr_GrupoFiscalAtualizado::Validar(qint32 pGrupoFiscalID, bool pValidarDestino)
{
    const bool lDestinoInvalido = pValidarDestino && pGrupoFiscalID < 1;
    switch (TipoGrupoFiscal) {
    case tNaoIncluir:
        if (lDestinoInvalido)
            Recusar("Grupo fiscal inválido.");
        return;
    case tCopiarGrupoFiscal:
        if (lDestinoInvalido)
            Recusar("Grupo fiscal inválido.");
        if (GrupoFiscalCopiaID <= 0)
            Recusar("Informe o grupo fiscal de origem para copiar.");
        // With equal groups the insert would find each product already present in the target and
        // add nothing, so the choice is refused instead of ending without effect.
        if (pValidarDestino && pGrupoFiscalID == GrupoFiscalCopiaID)
            Recusar("O grupo fiscal de origem não pode ser o mesmo grupo fiscal de destino.");
        return;
    case tValorPadrao: {
        if (lDestinoInvalido)
            Recusar("Grupo fiscal inválido.");
        // Without the copy flag only origin 0 passes; an OrigemMercadoria of 1, for instance, is
        // refused.
        if (!CopiarOrigemMercadoria && OrigemMercadoria != 0)
            Recusar("Origem da mercadoria inválida. Permitido apenas Nacional.");
        if (ICMSCSTInterno.trimmed().isEmpty())
            Recusar("Informe o CST ICMS Estadual.");
        if (ICMSCSTInterestadual.trimmed().isEmpty())
            Recusar("Informe o CST ICMS Interestadual.");
        // The comparison uses trimmed text, as Executar stores it: " 41 " passes and is saved as
        // "41". Blank codes were caught above to get a message of their own.
        const QStringList kCSTs = {QStringLiteral("00"), QStringLiteral("41"), QStringLiteral("90")};
        if (!kCSTs.contains(ICMSCSTInterno.trimmed()))
            Recusar("CST ICMS Estadual inválido. Permitidos apenas: 00, 41 ou 90.");
        if (!kCSTs.contains(ICMSCSTInterestadual.trimmed()))
            Recusar("CST ICMS Interestadual inválido. Permitidos apenas: 00, 41 ou 90.");
        if (FKICMS < 1)
            Recusar("Informe o ICMS.");
        if (PISCST.trimmed().isEmpty())
            Recusar("Informe o CST de PIS.");
        if (COFINSCST.trimmed().isEmpty())
            Recusar("Informe o CST de COFINS.");
        if (IPICST.trimmed().isEmpty())
            Recusar("Informe o CST de IPI.");
        // Both ends are allowed: 0 and 100 pass, 100.01 and -1 do not.
        const auto lFora = [](double p) { return p < 0 || p > 100; };
        if (lFora(PISPercentual))
            Recusar("Percentual de PIS inválido. Informe um valor entre 0 e 100.");
        if (lFora(COFINSPercentual))
            Recusar("Percentual de COFINS inválido. Informe um valor entre 0 e 100.");
        if (lFora(IPIPercentual))
            Recusar("Percentual de IPI inválido. Informe um valor entre 0 e 100.");
        return;
    }
    }
    // Reached only when TipoGrupoFiscal holds a value outside the three cases, since each of them
    // returns or throws.
    Recusar("Tipo inválido.");
}

// Validation comes before the transaction is opened, so refused settings leave the database
// untouched.
void TOtr_GrupoFiscalAtualizado::Executar(qint32 pGrupoFiscalID)
{
    Validar(pGrupoFiscalID, true);
    if (TipoGrupoFiscal == tNaoIncluir)
        return;
    std::unique_ptr<TAbsSQL> lSQL(Transaction()->GetNewAbsSQL());
    // Stands before the try, so a start that fails is not followed by a rollback.
    Transaction()->StartTransaction();
    try {
        if (TipoGrupoFiscal == tCopiarGrupoFiscal) {
            // %1 takes the plain column names for the insert and %2 the same names with "PF." for
            // the select. The copy gets a new ID and the target group; all else comes from the
            // source row. Source rows whose product is null or not above 0 are left out.
            lSQL->SQL().SetText(
                QStringLiteral("insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, %1) "
                               "select next value for GEN_PRODUTO_FISCAL, PF.FK_PRODUTO, :GRUPO_DESTINO, %2 "
                               "from PRODUTO_FISCAL PF "
                               "where PF.FK_PRODUTO_FISCAL_GRUPO = :GRUPO_ORIGEM and PF.FK_PRODUTO > 0 "
                               "and not exists (select 1 from PRODUTO_FISCAL D where D.FK_PRODUTO = PF.FK_PRODUTO "
                               "and D.FK_PRODUTO_FISCAL_GRUPO = :GRUPO_DESTINO)")
                    .arg(kColunasCopiadas, ComPrefixo(QStringLiteral("PF."))));
            lSQL->ParamByName(QStringLiteral("GRUPO_ORIGEM")).SetAsInteger(GrupoFiscalCopiaID);
            lSQL->ParamByName(QStringLiteral("GRUPO_DESTINO")).SetAsInteger(pGrupoFiscalID);
        } else {
            // With the copy flag, each product's origin in the last group made
            // before this one (its latest row there), the given one without.
            const QString lOrigem = CopiarOrigemMercadoria
                ? QStringLiteral("coalesce((select first 1 O.ORIGEM_MERCADORIA from PRODUTO_FISCAL O "
                                 "where O.FK_PRODUTO = P.ID and O.FK_PRODUTO_FISCAL_GRUPO = "
                                 "(select max(G.ID) from PRODUTO_FISCAL_GRUPO G where G.ID < :GRUPO_ID) "
                                 "order by O.ID desc), :ORIGEM_MERCADORIA)")
                : QStringLiteral(":ORIGEM_MERCADORIA");
            // %1 is the origin expression and %2 the framing code, so the select supplies 126 for
            // each row. The chained arg calls scan the text again, so lOrigem must hold no percent
            // marker. As an example of the copy flag, for group 8 with 7 as the highest lower id,
            // a product takes its origin from its latest row in group 7, or OrigemMercadoria if it
            // has none there.
            lSQL->SQL().SetText(
                QStringLiteral("insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, ORIGEM_MERCADORIA, "
                               "ICMS_CST_INTERNO, ICMS_CST_INTERESTADUAL, FK_ICMS, FK_FCP, PIS_CST, PIS_PERCENTUAL, "
                               "COFINS_CST, COFINS_PERCENTUAL, IPI_CST, IPI_PERCENTUAL, FK_CODIGO_ENQUADRAMENTO_IPI, "
                               "ICMS_DIF_PERCENTUAL) "
                               "select next value for GEN_PRODUTO_FISCAL, P.ID, :GRUPO_ID, %1, :ICMS_CST_INTERNO, "
                               ":ICMS_CST_INTERESTADUAL, :FK_ICMS, :FK_FCP, :PIS_CST, :PIS_PERCENTUAL, :COFINS_CST, "
                               ":COFINS_PERCENTUAL, :IPI_CST, :IPI_PERCENTUAL, %2, 0 from PRODUTO P "
                               "where not exists (select 1 from PRODUTO_FISCAL D where D.FK_PRODUTO = P.ID "
                               "and D.FK_PRODUTO_FISCAL_GRUPO = :GRUPO_ID)")
                    .arg(lOrigem)
                    .arg(kEnquadramentoPadrao));
            lSQL->ParamByName(QStringLiteral("GRUPO_ID")).SetAsInteger(pGrupoFiscalID);
            // Needed with and without the copy flag, as both forms of lOrigem contain this
            // parameter.
            lSQL->ParamByName(QStringLiteral("ORIGEM_MERCADORIA")).SetAsInteger(OrigemMercadoria);
            lSQL->ParamByName(QStringLiteral("ICMS_CST_INTERNO")).SetAsString(ICMSCSTInterno.trimmed());
            lSQL->ParamByName(QStringLiteral("ICMS_CST_INTERESTADUAL")).SetAsString(ICMSCSTInterestadual.trimmed());
            lSQL->ParamByName(QStringLiteral("FK_ICMS")).SetAsInteger(FKICMS);
            // A key below 1 means no FCP and is stored as null, not as 0. Validar does not demand
            // one.
            if (FKFCP < 1)
                lSQL->ParamByName(QStringLiteral("FK_FCP")).Clear();
            else
                lSQL->ParamByName(QStringLiteral("FK_FCP")).SetAsInteger(FKFCP);
            lSQL->ParamByName(QStringLiteral("PIS_CST")).SetAsString(PISCST.trimmed());
            lSQL->ParamByName(QStringLiteral("PIS_PERCENTUAL")).SetAsFloat(PISPercentual);
            lSQL->ParamByName(QStringLiteral("COFINS_CST")).SetAsString(COFINSCST.trimmed());
            lSQL->ParamByName(QStringLiteral("COFINS_PERCENTUAL")).SetAsFloat(COFINSPercentual);
            lSQL->ParamByName(QStringLiteral("IPI_CST")).SetAsString(IPICST.trimmed());
            lSQL->ParamByName(QStringLiteral("IPI_PERCENTUAL")).SetAsFloat(IPIPercentual);
        }
        lSQL->ExecSQL();
        Transaction()->Commit();
    } catch (...) {
        // Catches exceptions of every type, undoes the insert and passes the same exception on to
        // the caller.
        Transaction()->Rollback();
        throw;
    }
}
