/*
 * Specialises the invoice item entity for service lines by replacing its select, its defaults and
 * its checks. The base class runs first in the creation hooks and in the new-record step, so what
 * is set here overrides it; the before-post step does not call the base at all. Defaults and
 * checks act only while the record set is browsing, so loading and other internal work pass
 * untouched.
 */
#include "notafiscal/TMov_NotaFiscalItemServico.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "uT_TipoComumException.h"

// The select is assigned after the base call so that this one remains. A classification that is
// not 8 characters long comes out as a null LKP_CF, while its code still shows in LKP_CF_COD.
void TMov_NotaFiscalItemServico::CreateBefore()
{
    TMov_NotaFiscalItem::CreateBefore();
    DefTabela().SQL_Select =
        S("select NtIt.*, coalesce(IDs.DESCRICAO, Pr.DESCRICAO) LKP_PRODUTO, Pr.TIPO LKP_PRODUTO_TIPO,\r"
          "  Un.SIGLA LKP_SIGLA, Cf.CFOP LKP_CFOP, St.CODIGO LKP_SITUACAO_TRIB, UnT.SIGLA LKP_UNIDADE_TRIB,\r"
          "  ClsFsc.CODIGO LKP_CF_COD,\r"
          "  case when char_length(ClsFsc.CLASSIFICACAO) = 8 then ClsFsc.CLASSIFICACAO end LKP_CF,\r"
          "  cast(substring(Obs.DESCRICAO from 1 for 500) as varchar(500)) LKP_OBSERVACAO\r"
          "from NOTA_FISCAL_ITEM NtIt\r"
          "left join PRODUTO Pr on (Pr.ID = NtIt.FK_PRODUTO)\r"
          "left join ITEM_DESCRICAO IDs on (IDs.ID = NtIt.FK_ITEM_DESCRICAO)\r"
          "left join PRODUTO_UNIDADE Un on (Un.ID = NtIt.FK_PRODUTO_UNIDADE)\r"
          "left join PRODUTO_UNIDADE UnT on (UnT.ID = NtIt.FK_UNIDADE_TRIB)\r"
          "left join CFOP Cf on (Cf.ID = NtIt.FK_CFOP)\r"
          "left join SITUACAO_TRIB St on (St.ID = NtIt.FK_SITUACAO_TRIB)\r"
          "left join CLASSIFICACAO_FISCAL ClsFsc on (ClsFsc.ID = NtIt.FK_CLASSIFICACAO_FISCAL)\r"
          "left join OBSERVACAO_FISCAL Obs on (Obs.ID = NtIt.FK_OBSERVACAO_FISCAL)\r"
          "where NtIt.FK_NOTA_FISCAL = :FK_NOTA_FISCAL and NtIt.TIPO = 1\r"
          "order by NtIt.SEQUENCIA, NtIt.ID");
    AddLookup(S("OBSERVACAO_FISCAL"), S("ID"), S("cast(substring(DESCRICAO from 1 for 500) as varchar(500))"),
              S("FK_OBSERVACAO_FISCAL"), S("LKP_OBSERVACAO"), ftString, 500);
}

void TMov_NotaFiscalItemServico::CreateAfter()
{
    TMov_NotaFiscalItem::CreateAfter();
    // Must equal the TIPO the select filters on, and is set after the base call so that it stands.
    FNtItTipo = 1;
}

void TMov_NotaFiscalItemServico::DataSetNewRecord(TDataSet *DataSet)
{
    TMov_NotaFiscalItem::DataSetNewRecord(DataSet);
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    TAbsDataBase *b = DefTabela().DataBase;
    // Key value and key column are both the constant 1, so the condition holds for whatever row
    // PARAMETROS has.
    Campo(S("ISS_PERCENTUAL"))
        ->SetAsVariant(b->GetLookup(Variant(1), S("1"), S("PARAMETROS"), S("ISS_PERCENTUAL"), QString(), Transaction(),
                                    false));
    // Without an owning invoice the CFOP stays as the base left it, and the check before the post
    // still demands one.
    if (TMov_NotaFiscal *n = Nota())
        Campo(S("FK_CFOP"))->SetAsVariant(b->GetLookup(n->Campo(S("FK_TIPO_PEDIDO"))->AsVariant(), S("ID"),
                                                       S("TIPO_PEDIDO"), S("FK_CFOP_SERVICO"), QString(),
                                                       Transaction(), false));
}

// The service line's own checks, in place of the goods rules.
void TMov_NotaFiscalItemServico::DataSetBeforePost(TDataSet *)
{
    // Deletions skip the checks, so an incomplete line can still be removed.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    ExigirCampo(S("FK_PRODUTO"), S("Informe o produto!"));
    ExigirCampo(S("QUANTIDADE"), S("Informe a quantidade!"));
    ExigirCampo(S("VALOR_UNITARIO"), S("Informe o valor unitário!"));
    ExigirCampo(S("FK_CFOP"), S("Preencher o CFOP!"));
    TMov_NotaFiscal *n = Nota();
    // A complementary document may carry any rate.
    const bool lComplementar = n && n->DtSet()->FindField(S("NFE_EMISSAO_FINALIDADE")) &&
                               n->Campo(S("NFE_EMISSAO_FINALIDADE"))->AsInteger() == 2;
    TField *lIcms = Campo(S("ICMS_PERCENTUAL"));
    // The limit itself is allowed: 25 passes, 25.5 is refused unless the document is
    // complementary.
    ExigirCampo(!(lIcms->AsFloat() > 25 && !lComplementar), lIcms, S("Aliquota de icms invalida!"));
}
