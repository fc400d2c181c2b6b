/*
 * Searches the legal-basis descriptions in force for an origin state, optionally narrowed by
 * operation, NCM, destination and kind. RetornaSQL shapes its joins by whether an NCM is set, and
 * RetornaFiltro also saves the typed description that AtribuirParametros later binds.
 */
#include "tributacao/TCns_BaseLegalDescricao.h"

#include "TAbsQuery.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

QString TCns_BaseLegalDescricao::RetornaSQL()
{
    // The alias CF exists only with an NCM, so this test has to match the one in RetornaFiltro
    // that uses CF.ID. Without an NCM the column is a constant, and distinct shows a description
    // tied to three NCMs once, not three times.
    const bool lComNcm = FClassFiscalID != 0;
    return QStringLiteral("select distinct %1 LKP_CLASSIFICACAO, OP.DESCRICAO LKP_OPERACAO, BLD.DESCRICAO, BLD.ID "
                          "from OPERACAO_ST OP inner join BASE_LEGAL BL on (BL.FK_OPERACAO = OP.ID) "
                          "inner join BASE_LEGAL_DESCRICAO BLD on (BLD.FK_BASE_LEGAL = BL.ID) "
                          "inner join BASE_LEGAL_DESCRICAO_CF BLDCF on (BLDCF.FK_BASE_LEGAL_DESCRICAO = BLD.ID)%2")
               .arg(lComNcm ? QStringLiteral("CF.CLASSIFICACAO") : QStringLiteral("'Sem Class.'"),
                    lComNcm ? QStringLiteral(" inner join CLASSIFICACAO_FISCAL CF on (CF.ID = BLDCF.FK_CLASSIFICACAO_FISCAL)")
                            : QString()) +
           QStringLiteral("\nwhere ") + RetornaFiltro() + QStringLiteral("\norder by BLD.DESCRICAO");
}

QString TCns_BaseLegalDescricao::RetornaFiltro()
{
    QString f;
    if (FID != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("BLD.ID"), double(FID), Igual);
    if (FClassFiscalID != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("CF.ID"), double(FClassFiscalID), Igual);
    if (FOperacaoID != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("OP.ID"), double(FOperacaoID), Igual);
    // Here 255 means unset, as it does for the kind, where 0 is a real value (BLDT_IVA).
    if (FDestino != 255)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("BL.DESTINO"), double(FDestino), Igual);
    if (FBaseLegalDescTipo != 255)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("BLD.TIPO"), double(FBaseLegalDescTipo), Igual);
    // The state is required, so the filter is never empty and RetornaSQL can write "where" without
    // a test; a missing state stops it with this exception.
    if (FUF.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Não foi informado a UF origem!"));
    TPZ_DataBase::FiltraStr(f, QStringLiteral("BL.UF_ORIGEM"), FUF.trimmed(), IgualA);
    // The copy is taken here because LimpaFiltro empties FDescricao. When it is empty, the text
    // has no :DESCRICAO and AtribuirParametros finds nothing to set.
    FDescricaoParametro = FDescricao.trimmed();
    if (!FDescricaoParametro.isEmpty())
        TPZ_DataBase::Filtro(f, QStringLiteral("upper(BLD.DESCRICAO) containing upper(cast(:DESCRICAO as varchar(1000)))"));
    // A row whose DATA_REVOGADO is today is already left out; one dated tomorrow still counts.
    TPZ_DataBase::Filtro(f, QStringLiteral("BLD.REVOGADO = 'N' and (BLDCF.DATA_REVOGADO is null or "
                                           "BLDCF.DATA_REVOGADO > current_date)"));
    // BsLglDescFltId_Todos adds no condition, and an ID of 0 would fit neither of the other two.
    if (FFiltroId == BsLglDescFltId_Negativo)
        TPZ_DataBase::Filtro(f, QStringLiteral("BLD.ID < 0"));
    else if (FFiltroId == BsLglDescFltId_Positivo)
        TPZ_DataBase::Filtro(f, QStringLiteral("BLD.ID > 0"));
    return f;
}

void TCns_BaseLegalDescricao::AtribuirParametros(TAbsStatement &pStatement)
{
    if (TAbsParam *p = pStatement.FindParam(QStringLiteral("DESCRICAO")))
        p->SetAsString(FDescricaoParametro);
}

void TCns_BaseLegalDescricao::LimpaFiltro()
{
    // FBaseLegalDescTipo keeps its value, and so does FDescricaoParametro, which the statement
    // still needs.
    FID = 0;
    FClassFiscalID = 0;
    FOperacaoID = 0;
    FDestino = 255;
    FFiltroId = BsLglDescFltId_Todos;
    FUF.clear();
    FDescricao.clear();
}
