/*
 * Handles returns of goods to a supplier on top of the common order entity. A new return gets its
 * dates, settled status and number at once, and posting demands company, type and supplier. After
 * the inherited save, GerarCredito looks for a credit tied to the return and, if there is none,
 * asks whether to create it, working in the same transaction as the save.
 */
#include "compras/TMov_CompraDevolucao.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TPortaMensagem.h"
#include "financeiro/TCad_Credito.h"
#include "pedido/uT_Pedido.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoLookup.h"

void TMov_CompraDevolucao::CreateBefore()
{
    TMov_Pedido::CreateBefore();
    RemoveLookup(S("TIPO_PEDIDO"), S("ID"), S("DESCRICAO"), S("FK_TIPO_PEDIDO"), S("Lkp_Tipo_Pedido"));
    AddLookup(S("TIPO_PEDIDO"), S("ID"), S("DESCRICAO"), S("FK_TIPO_PEDIDO"), S("Lkp_Tipo_Pedido"), ftString, 50,
              S("TIPO = 3"), true);
    RemoveLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CADASTRO"));
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CADASTRO"), ftString, 80, {}, true,
              TpLk_Fornecedor);
    FBloqueiaCredito = false;
}

void TMov_CompraDevolucao::DataSetNewRecord(TDataSet *DataSet)
{
    TMov_Pedido::DataSetNewRecord(DataSet);
    if (!Navegando())
        return;
    // Both dates copy the issue date, so this has to follow the inherited handler.
    Campo(S("DATA_PREVISAO"))->SetAsVariant(Campo(S("DATA_EMISSAO"))->AsVariant());
    Campo(S("DATA_SAIDA_ENTRADA"))->SetAsVariant(Campo(S("DATA_EMISSAO"))->AsVariant());
    Campo(S("STATUS"))->SetAsInteger(PedSt_Baixado);
    Campo(S("NRO_PEDIDO"))->SetAsInteger(Base()->GetAutoIncrement(S("GEN_COMPRA_PEDIDO_NRO")));
}

void TMov_CompraDevolucao::DataSetBeforePost(TDataSet *DataSet)
{
    TMov_Pedido::DataSetBeforePost(DataSet);
    if (!Navegando())
        return;
    static const char *const kExigidos[][2] = {{"FK_EMPRESA", "Por favor digite a empresa !"},
                                               {"FK_TIPO_PEDIDO", "Por favor Digite o Tipo de Pedido !"},
                                               {"FK_CADASTRO", "Por favor digite o Fornecedor !"}};
    for (const auto &c : kExigidos) {
        TField *f = Campo(S(c[0]));
        // Null, 0 and negative ids all count as not filled in.
        ExigirCampo(!(f->IsNull() || f->AsInteger() <= 0), f, S(c[1]));
    }
}

void TMov_CompraDevolucao::SendToDB()
{
    TMov_Pedido::SendToDB();
    // GerarCredito raises on an empty set, so a save that leaves no return skips it.
    if (!DtSet()->IsEmpty())
        GerarCredito();
}

void TMov_CompraDevolucao::GerarCredito()
{
    // The block works once: it is cleared here, so the next save offers the credit again.
    if (FBloqueiaCredito) {
        FBloqueiaCredito = false;
        return;
    }
    if (DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Nenhuma conta foi selecionada!"));
    const Variant lId = Campo(S("ID"))->AsVariant();
    // Read in the entity's transaction: a credit written earlier in the same save counts.
    const Variant lCredito =
        Base()->GetLookup(lId, S("FK_PEDIDO"), S("CONTA_CREDITO"), S("ID"), {}, Transaction(), false);
    if (!lCredito.IsNull() && !lCredito.IsEmpty())
        return;
    if (TPortaMensagem::Perguntar(S("Deseja gerar Crédito com o fornecedor?"), false))
        TOtr_CreditoUtils::CreditoPorDevolucao_Fornecedor(lId.AsInteger(), Transaction());
}
