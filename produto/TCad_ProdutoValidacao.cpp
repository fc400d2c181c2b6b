/*
 * Turns the product entity into a work list for one invoice: the select joins each product to its
 * invoice items, so a row carries the product's columns and the item's id together. CreateBefore
 * puts that select and its lookup in place, and CreateAfter hooks the dataset's events once the
 * base has finished. The operator types a classification into LKP_CF, whose handler checks it, and
 * SetNCMNotaFiscalItem then writes the classification id to the item of the current row.
 */
#include "produto/TCad_ProdutoValidacao.h"

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TField.h"
#include "uT_TipoComumException.h"

#include <QRegularExpression>

void TCad_ProdutoValidacao::CreateBefore()
{
    TCad_Produto::CreateBefore();
    // The type goes through coalesce because a null TIPO compared with 1 gives null, which would
    // drop a product that has no type yet.
    DefTabela().SQL_Select = QStringLiteral(
        "select Pr.*, un.SIGLA LKP_UNIDADE, un2.SIGLA LKP_UNIDADE_2, Sg.DESCRICAO LKP_SUBGRUPO, "
        "Gr.DESCRICAO LKP_GRUPO, Sg.FK_PRODUTO_GRUPO CODGRUPO, ClsFsc.CODIGO LKP_CF_COD, ClsFsc.CLASSIFICACAO LKP_CF, "
        "Cest.CODIGO LKP_CEST_COD, Mar.DESCRICAO LKP_PRODUTO_MARCA, It.ID NOTA_FISCAL_ITEM_ID "
        "from PRODUTO Pr "
        "inner join NOTA_FISCAL_ITEM It on (It.FK_PRODUTO = Pr.ID) "
        "left join PRODUTO_UNIDADE UN on (UN.ID = Pr.FK_PRODUTO_UNIDADE) "
        "left join PRODUTO_UNIDADE UN2 on (UN2.ID = Pr.FK_PRODUTO_UNIDADE_2) "
        "left join PRODUTO_SUBGRUPO Sg on (Sg.ID = Pr.FK_PRODUTO_SUBGRUPO) "
        "left join PRODUTO_GRUPO Gr on (Gr.ID = Sg.FK_PRODUTO_GRUPO) "
        "left join CLASSIFICACAO_FISCAL ClsFsc on (ClsFsc.ID = Pr.FK_CLASSIFICACAO_FISCAL) "
        "left join CEST Cest on (Cest.ID = Pr.FK_CEST) "
        "left join PRODUTO_MARCA Mar on (Mar.ID = Pr.FK_PRODUTO_MARCA) "
        "where It.FK_NOTA_FISCAL = :FISCAL and Pr.FK_CLASSIFICACAO_FISCAL is null and coalesce(Pr.TIPO, 0) <> 1 "
        "order by It.SEQUENCIA, It.ID");
    // Read with the product, never written to PRODUTO.
    AddLookup(QStringLiteral("NOTA_FISCAL_ITEM"), QStringLiteral("FK_PRODUTO"), QStringLiteral("ID"),
              QStringLiteral("ID"), QStringLiteral("NOTA_FISCAL_ITEM_ID"), ftInteger, 0);
}

void TCad_ProdutoValidacao::CreateAfter()
{
    TCad_Produto::CreateAfter();
    DtSet()->BeforeInsert = [](TDataSet *d) {
        if (static_cast<TAbsDtSet *>(d)->Status() != DtSetSt_Loading)
            throw EAbort(QString());
    };
    // A typed NCM must be a registered classification of eight digits; the row
    // keeps what it had otherwise.
    Campo(QStringLiteral("LKP_CF"))->OnSetText = [this](TField *f, const QString &pTexto) {
        // Empty text skips the check and is stored, so the field can be cleared.
        const QString lNcm = pTexto.trimmed();
        if (!lNcm.isEmpty()) {
            static const QRegularExpression kOito(QStringLiteral("^[0-9]{8}$"));
            // The pattern is tested first, so "8471" is refused without asking the database;
            // "84713012" goes on to the lookup, where only a row with STATUS 0 counts.
            const bool lCadastrado =
                kOito.match(lNcm).hasMatch() &&
                !DefTabela().DataBase->GetLookup(Variant(lNcm), QStringLiteral("CLASSIFICACAO"),
                                                 QStringLiteral("CLASSIFICACAO_FISCAL"), QStringLiteral("ID"),
                                                 QStringLiteral("STATUS = 0"), Transaction(), false)
                     .IsNull();
            if (!lCadastrado)
                throw TExceptionValidacao(QStringLiteral("NCM %1 inválido: informe os 8 dígitos de uma "
                                                         "classificação fiscal cadastrada.").arg(lNcm));
        }
        f->SetAsString(lNcm);
    };
}

void TCad_ProdutoValidacao::SetNCMNotaFiscalItem(qint32 pClassificacaoFiscalID)
{
    // Only the invoice item is updated here; the product's own FK_CLASSIFICACAO_FISCAL is left
    // alone. The values follow the order of the two question marks, and the item id is read from
    // the current row, so the dataset must stand on the right row before the call.
    DefTabela().DataBase->ExecuteSQL(Transaction(),
                                     QStringLiteral("update NOTA_FISCAL_ITEM set FK_CLASSIFICACAO_FISCAL = ? where ID = ?"),
                                     {Variant(pClassificacaoFiscalID),
                                      Variant(Campo(QStringLiteral("NOTA_FISCAL_ITEM_ID"))->AsInteger())});
}
