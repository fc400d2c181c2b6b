#include "TBasePesquisaCursor.h"

#include <QDebug>

#include "TAbsDataBase.h"
#include "TAbsDtSrc.h"
#include "TAbsLoader.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseConsulta.h"
#include "TExceptionBancoDados.h"
#include "uT_TipoComumException.h"
#include "TPZ_DataBase.h"
#include "uT_Constante.h"

namespace {

// The procedure's columns carry the product's own decimal places, not the catalogue's.
const QString kTabelaSemMascara = QStringLiteral("SP_GET_PRODUTO_SALDO");

}  // namespace

TBasePesquisaCursor::TBasePesquisaCursor(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBasePesquisaCursor(AOwner, pBase, std::make_unique<TAbsMemDataSet>())
{
}

TBasePesquisaCursor::TBasePesquisaCursor(TBaseOwner AOwner, TAbsDataBase *pBase,
                                         std::unique_ptr<TAbsMemDataSet> pDtSet)
    : TBase(AOwner, pBase), FQuery(std::make_unique<TAbsQuery>(Transaction())), FDtSet(std::move(pDtSet)),
      FDtSrc(std::make_unique<TAbsDtSrc>())
{
    // The record set's owner is the search, so whoever holds only the record set
    // (a grid's title click, the grid search) reaches the search behind it. The
    // member still frees it, and freeing takes it out of the owner's list first.
    InsertComponent(FDtSet.get());
}

TBasePesquisaCursor::~TBasePesquisaCursor()
{
    // A destructor cannot raise: what closing would raise goes to the log.
    try {
        EncerrarNiveis();
    } catch (const std::exception &e) {
        qWarning().noquote() << ClassName() << QString::fromUtf8(e.what());
    } catch (...) {
        qWarning().noquote() << ClassName();
    }
    FDtSrc.reset();
    FQuery.reset();
}

void TBasePesquisaCursor::AfterConstruction()
{
    TBase::AfterConstruction();
    FDtSrc->SetDataSet(FDtSet.get());
    LimpaFiltro();
    AoFechar();
    if (OwnsTransaction())
        Transaction()->AddReadOnly();
}

void TBasePesquisaCursor::DefinirFiltro(const QString &pFiltro, const QString &)
{
    throw TExceptionErroInterno(QStringLiteral("A pesquisa %1 não tem o filtro %2").arg(ClassName(), pFiltro));
}

TField *TBasePesquisaCursor::Campo(const QString &pFieldName)
{
    return FDtSet->FieldByName(pFieldName);
}

void TBasePesquisaCursor::IniciarNivel()
{
    Transaction()->StartTransaction();
    ++FNiveis;
}

void TBasePesquisaCursor::CommitNivel()
{
    if (FNiveis <= 0)
        return;
    --FNiveis;
    Transaction()->Commit();
}

void TBasePesquisaCursor::RollbackNivel()
{
    if (FNiveis <= 0)
        return;
    --FNiveis;
    Transaction()->Rollback();
}

bool TBasePesquisaCursor::ErroDeConexaoPerdida(const std::exception &pErro) const
{
    return OwnsTransaction() && TBaseConsulta::ErroDeConexaoPerdida(pErro);
}

void TBasePesquisaCursor::EncerrarNiveis()
{
    try {
        while (FNiveis > 0)
            CommitNivel();
    } catch (const std::exception &e) {
        FNiveis = 0;
        if (!ErroDeConexaoPerdida(e))
            throw;
    }
}

void TBasePesquisaCursor::ExecutarBlocoAntes(const QString &pSQL)
{
    const QString lBloco = TAbsSQL::BlocoExecutarAntes(pSQL);
    if (!lBloco.trimmed().isEmpty())
        Transaction()->AbsDataBase()->ExecuteSQL(Transaction(), lBloco);
}

void TBasePesquisaCursor::LimparDtSet()
{
    FDtSet->Close();
    FDtSet->FieldDefs().Clear();
}

void TBasePesquisaCursor::Abrir()
{
    Fechar(false);
    FInLoading = true;
    FDtSet->DisableControls();
    try {
        IniciarNivel();
        try {
            const QString lSQL = RetornaSQL();
            ExecutarBlocoAntes(lSQL);
            // The block stays in the text: to the server it is a comment.
            FQuery->SQL().SetText(lSQL);
            AtribuirParametros(*FQuery);
            FQuery->Open();
            TAbsLoader::CriarEstruturaDe(*FQuery, Transaction(), lSQL, FDtSet.get());
            TAbsLoader::CopiarLinhasDe(*FQuery, FDtSet.get());
            FDtSet->First();
            AfterOpenDtSet();
        } catch (...) {
            RollbackNivel();
            throw;
        }
    } catch (...) {
        LimpaFiltro();
        FDtSet->EnableControls();
        FInLoading = false;
        throw;
    }
    LimpaFiltro();
    FDtSet->EnableControls();
    FInLoading = false;
}

void TBasePesquisaCursor::Fechar(bool pLimpaFiltro)
{
    try {
        FQuery->Close();
        FQuery->SQL().Clear();
        LimparDtSet();
        EncerrarNiveis();
    } catch (const std::exception &e) {
        if (!ErroDeConexaoPerdida(e))
            throw;
        // The server transaction went with the connection.
        FNiveis = 0;
        LimparDtSet();
    }
    if (pLimpaFiltro)
        LimpaFiltro();
    AoFechar();
}

void TBasePesquisaCursor::AfterOpenDtSet()
{
    for (int i = 0; i < FQuery->FieldCount(); ++i) {
        const TAbsField &lColuna = FQuery->Field(i);
        if (lColuna.DataType() != TAbsFieldType::ftFloat && lColuna.DataType() != TAbsFieldType::ftBCD)
            continue;
        TField *lCampo = FDtSet->FindField(lColuna.FieldName());
        if (!lCampo)
            continue;
        QString lMascara;
        const QString lTabela = lColuna.OrigemTabela();
        const QString lOrigem = lColuna.OrigemCampo();
        if (!lTabela.isEmpty() && !lOrigem.isEmpty() && lTabela.compare(kTabelaSemMascara, Qt::CaseInsensitive) != 0)
            lMascara = TPZ_DataBase::GetCasaDecimaisMascara(lTabela, lOrigem, Transaction());
        lCampo->SetDisplayFormat(lMascara.isEmpty() ? MascaraValor : lMascara);
    }
}

int TBasePesquisaCursor::QuantidadeRegistros()
{
    if (!FDtSet->Active())
        return 0;
    const TBookmark lPosicao = FDtSet->GetBookmark();
    FDtSet->DisableControls();
    try {
        FDtSet->Last();
        const int lQuantidade = FDtSet->RecordCount();
        if (lPosicao && FDtSet->BookmarkValid(lPosicao))
            FDtSet->GotoBookmark(lPosicao);
        FDtSet->EnableControls();
        return lQuantidade;
    } catch (...) {
        if (lPosicao && FDtSet->BookmarkValid(lPosicao))
            FDtSet->GotoBookmark(lPosicao);
        FDtSet->EnableControls();
        throw;
    }
}
