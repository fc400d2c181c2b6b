/*
 * Carries a record set's reload from the GUI thread to a worker and back. Atualizar hands the item
 * to the serial queue, AtualizarBackGround runs the statement there into FDataSetVirtual, and a
 * queued call brings a copy of the rows to AtualizarInterface, which refills FDataSet and raises
 * the event. AfterConstruction must have run before, because it creates the record sets that both
 * sides use.
 */
#include "principal/uTOtr_AtualizacaoItem.h"

#include <QCoreApplication>
#include <QObject>

#include "TAbsLoader.h"
#include "TAbsMemDataSet.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDataSource.h"
#include "TPZ_DataBase.h"
#include "TPZ_Geral.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "principal/uTFilaSerial.h"
#include "uT_ErrorReporter.h"
#include "uT_SysCfgPadrao.h"
#include "uT_TipoComumException.h"

TOtr_AtualizacaoItem::TOtr_AtualizacaoItem(TComponent *AOwner)
    : TComponent(AOwner)
    , FContexto(std::make_unique<QObject>())
{
}

TOtr_AtualizacaoItem::~TOtr_AtualizacaoItem()
{
    // The record sets and the source are owned components: they go before the context.
    DestroyComponents();
}

void TOtr_AtualizacaoItem::AfterConstruction()
{
    TComponent::AfterConstruction();
    // These serve until the item is queued, when the queue puts its own connection and transaction
    // in their place.
    FDataBase = TBaseDadosPadrao::BD();
    FTransaction = FDataBase->GetNewAbsTransaction();
    const TSysCfgGeralPadrao lGeral = SysCfgGeralPadrao();
    FEmpresaID = lGeral.EmpresaId;
    FMultiEmpresa = lGeral.MultiEmpresa;
    FDataSet = new TAbsMemDataSet(this);
    FDataSource = new TDataSource(this, FDataSet);
    FDataSetVirtual = new TAbsMemDataSet(this);
    // Reaches the override of the concrete class, which a call from the constructor would not.
    const QString lSQL = RetornaSQL();
    // The base item has no statement, hence no columns to open with.
    if (lSQL.trimmed().isEmpty())
        return;
    TPZ_DataBase::SetFieldInSQL(lSQL, FDataSet, false, FTransaction);
    FDataSet->CreateDataSet();
    // The columns come from FDataSet, so both sets have the same fields when rows are copied
    // later.
    TPZ_DataBase::SetFieldInDtSet(FDataSet, FDataSetVirtual);
    FDataSetVirtual->CreateDataSet();
}

QString TOtr_AtualizacaoItem::RetornaSQL()
{
    return {};
}

TField *TOtr_AtualizacaoItem::Campo(const QString &pFieldName)
{
    return FDataSet->FieldByName(pFieldName);
}

void TOtr_AtualizacaoItem::Atualizar()
{
    TOtr_AtualizacaoMeuSistemaBackground *lBackground = TOtr_AtualizacaoMeuSistemaBackground::getInstance();
    if (!lBackground)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A fila de atualização em segundo plano não foi iniciada."));
    lBackground->FilaSerial()->Enfileirar(this);
}

void TOtr_AtualizacaoItem::AtualizarBackGround()
{
    if (!FTransaction || !FDataBase)
        throw TExceptionErroInterno(QStringLiteral("Não foi preparada a conexão com o Bando de Dados!"));
    if (TPZ_Geral::IsMainThread())
        throw TExceptionErroInterno(QStringLiteral("Atualização não deve ser rodado no processo princial!"));
    if (!FDataBase->Conectar(FConexao))
        throw Exception(QStringLiteral("Não foi possível conectar à base de dados."));
    const QString lThread = TBaseDadosPadrao::ChaveThreadAtual();
    TBaseDadosPadrao::RegisterTThread(lThread, FDataBase);
    RegisterSysCfgTThread(lThread, FDataBase);
    // The failure is held back so that the unregistering and the disconnection below happen on
    // both paths.
    std::exception_ptr lFalha;
    try {
        FDataSetVirtual->EmptyDataSet();
        TAbsLoader::LoadToDtSet(RetornaSQL(), FDataSetVirtual, FTransaction);
    } catch (...) {
        lFalha = std::current_exception();
    }
    // The registrations last for this load only: the next may run on another thread.
    TBaseDadosPadrao::UnRegisterTThread(lThread);
    UnRegisterSysCfgTThread(lThread);
    FDataBase->Desconectar(true);
    // Thrown before the copy step is queued, so after a failed load FDataSet keeps the rows it
    // had.
    if (lFalha)
        std::rethrow_exception(lFalha);
    // The GUI thread copies from a snapshot, not from FDataSetVirtual: the same
    // item queued again may be reloading that one before the copy step runs.
    auto lCopia = std::make_shared<TAbsMemDataSet>();
    TPZ_DataBase::SetFieldInDtSet(FDataSetVirtual, lCopia.get());
    lCopia->CreateDataSet();
    TAbsLoader::LoadToDtSet(FDataSetVirtual, lCopia.get());
    // The lambda shares ownership of the snapshot, which therefore lives until the call has run or
    // been dropped. The queued connection runs it in the event loop of the thread FContexto
    // belongs to.
    QMetaObject::invokeMethod(FContexto.get(), [this, lCopia] { AtualizarInterface(lCopia.get()); },
                              Qt::QueuedConnection);
}

// Runs from the event loop, which exceptions must not cross, so a failure in the copy or in the
// event handler is reported instead of thrown.
void TOtr_AtualizacaoItem::AtualizarInterface(TAbsMemDataSet *pLinhas)
{
    try {
        FDataSet->EmptyDataSet();
        TAbsLoader::LoadToDtSet(pLinhas, FDataSet);
        FDataSet->First();
        if (FEventoAtualizaInterface)
            FEventoAtualizaInterface();
    } catch (const std::exception &E) {
        TErrorReport::Enviar(E, ClassName(), false);
    }
}

void TOtr_AtualizacaoItem::destruirTransaction()
{
    if (!FTransaction)
        return;
    if (FTransaction->Active()) {
        try {
            FTransaction->Rollback();
        } catch (...) {
            return;
        }
        // A rollback can also return without an error and leave the transaction active; the object
        // is then kept as well.
        if (FTransaction->Active())
            return;
    }
    delete FTransaction;
    FTransaction = nullptr;
}
