#include "notafiscal/TOtr_NotaFiscalNumero.h"

#include <QMutex>
#include <QSet>
#include <QThread>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TExceptionBancoDados.h"
#include "TTravaRegistro.h"
#include "uT_TipoComumException.h"
#include "enums/TErroInternoMsg.h"

namespace {

// One per thread: its statements run on the thread's own database, so a worker (or each
// workstation of a test on the server) never borrows another thread's attachment.
TOtr_NotaFiscalNumero *&Instancia()
{
    static thread_local TOtr_NotaFiscalNumero *l = nullptr;
    return l;
}

// Every thread's instance, as one process-wide instance was before: they live until they
// are released, and stay reachable after their thread ends.
QMutex &TravaVivas()
{
    static QMutex l;
    return l;
}
QSet<TOtr_NotaFiscalNumero *> &Vivas()
{
    // Never destroyed: instances still alive at exit remain reachable from it.
    static auto *l = new QSet<TOtr_NotaFiscalNumero *>;
    return *l;
}

const QString &TextoScan()
{
    static const QString l = S("Contingencia SCAN foi desativada pelo Sefaz Nacional!");
    return l;
}

}  // namespace

int TOtr_NotaFiscalNumero::EsperaEntreTentativas = 1000;
int TOtr_NotaFiscalNumero::EsperaPelaReserva = 20000;

namespace {

// How long one wait of the reservation's transaction lasts before the server says so.
constexpr int kEsperaTravaSegundos = 5;

QString TextoFalha()
{
    return S("Falha na captura do numero da nota fiscal!\r");
}

}  // namespace

TOtr_NotaFiscalNumero::TOtr_NotaFiscalNumero(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    if (Instancia())
        throw TExceptionErroInterno(ErrIntMsg_ViolacaoSingleton);
    FSQLSelect = std::make_unique<TAbsQuery>(Transaction());
    FSQLUpdate = std::make_unique<TAbsQuery>(Transaction());
    // A row another workstation holds is waited for, not failed at once.
    Transaction()->SetEsperaTrava(kEsperaTravaSegundos);
}

TOtr_NotaFiscalNumero::~TOtr_NotaFiscalNumero()
{
    if (Instancia() == this)
        Instancia() = nullptr;
    QMutexLocker lTrava(&TravaVivas());
    Vivas().remove(this);
}

TOtr_NotaFiscalNumero *TOtr_NotaFiscalNumero::GetInstance()
{
    if (!Instancia()) {
        Instancia() = TBase::Create<TOtr_NotaFiscalNumero>(nullptr);
        QMutexLocker lTrava(&TravaVivas());
        Vivas().insert(Instancia());
    }
    return Instancia();
}

void TOtr_NotaFiscalNumero::LiberarInstancia()
{
    delete Instancia();
}

TField *TOtr_NotaFiscalNumero::Campo(const QString &)
{
    throw TExceptionErroInterno(ErrIntMsg_RecursoNaoDisponivel);
}

qint32 TOtr_NotaFiscalNumero::Execute(qint32 pEmpresaId) { return ExecuteNumero(pEmpresaId, false, false); }
qint32 TOtr_NotaFiscalNumero::ExecuteNfec(qint32 pEmpresaId) { return ExecuteNumero(pEmpresaId, false, true); }
qint32 TOtr_NotaFiscalNumero::ExecuteContigenciaSCAN(qint32 pEmpresaId) { return ExecuteNumero(pEmpresaId, true, false); }
qint32 TOtr_NotaFiscalNumero::ExecuteNfecContigenciaSCAN(qint32 pEmpresaId) { return ExecuteNumero(pEmpresaId, true, true); }
QString TOtr_NotaFiscalNumero::ExecuteSerie(qint32 pEmpresaId) { return RetornaSerie(pEmpresaId, false, false); }
QString TOtr_NotaFiscalNumero::ExecuteSerieNfec(qint32 pEmpresaId) { return RetornaSerie(pEmpresaId, false, true); }
QString TOtr_NotaFiscalNumero::ExecuteSerieContigenciaSCAN(qint32 pEmpresaId) { return RetornaSerie(pEmpresaId, true, false); }
QString TOtr_NotaFiscalNumero::ExecuteSerieNfecContigenciaSCAN(qint32 pEmpresaId)
{
    return RetornaSerie(pEmpresaId, true, true);
}

QString TOtr_NotaFiscalNumero::RetornaSerie(qint32 pEmpresaId, bool pScan, bool pNfce)
{
    if (pScan)
        throw TExceptionValidacao(TextoScan());
    // Not from the lookup cache: another workstation may have just set the series.
    const Variant lSerie =
        Transaction()->AbsDataBase()->GetLookup(Variant(pEmpresaId), S("FK_EMPRESA"), S("PARAMETROS_IMPRESSO"),
                                                pNfce ? S("NFCE_SERIE") : S("NOTA_FISCAL_SERIE"), QString(), nullptr, false);
    if (lSerie.IsNull() || lSerie.IsEmpty())
        throw TExceptionValidacao(S("Por favor preencha a serie nos parametros impressos"));
    return lSerie.AsString();
}

qint32 TOtr_NotaFiscalNumero::RetornaUltimoNumeroUtilizado(qint32 pEmpresaId, const QString &pSerie, bool pNfce)
{
    Transaction()->StartTransaction();
    try {
        FSQLSelect->Close();
        FSQLSelect->SQL().SetText(S("select max(NRO_NOTA) NRO from NOTA_FISCAL where FK_EMPRESA = :FK_EMPRESA and "
                                    "SERIE = :SERIE and STATUS <> 0 and MODELO_DOC_FISCAL = :MODELO and EMISSAO_TIPO = 0"));
        FSQLSelect->ParamByName(S("FK_EMPRESA")).SetAsInteger(pEmpresaId);
        FSQLSelect->ParamByName(S("SERIE")).SetAsString(pSerie);
        FSQLSelect->ParamByName(S("MODELO")).SetAsInteger(pNfce ? 33 : 24);
        FSQLSelect->Open();
        const qint32 lNro = FSQLSelect->Eof() ? 0 : FSQLSelect->FieldByName(S("NRO")).AsInteger();
        FSQLSelect->Close();
        Transaction()->Commit();
        return lNro;
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
}

qint32 TOtr_NotaFiscalNumero::ReservaNumero(qint32 pEmpresaId, bool pScan, bool pNfce)
{
    const QString lSerie = RetornaSerie(pEmpresaId, pScan, pNfce);
    const qint32 lMaior = RetornaUltimoNumeroUtilizado(pEmpresaId, lSerie, pNfce);
    Transaction()->StartTransaction();
    try {
        // The column comes from this code, never from outside.
        const QString lColuna = pNfce ? S("NFCE_ULTIMO_NUMERO") : S("NOTA_FISCAL_ULTIMO_NUMERO");
        FSQLSelect->Close();
        FSQLSelect->SQL().SetText(
            S("select %1 ULTIMO_NUMERO from PARAMETROS_IMPRESSO where FK_EMPRESA = :EmpresaId with lock").arg(lColuna));
        FSQLUpdate->SQL().SetText(S("update PARAMETROS_IMPRESSO set %1 = :ULTIMO_NUMERO, ACESSO_TRAVADO = -1 "
                                    "where FK_EMPRESA = :EmpresaId")
                                      .arg(lColuna));
        qint32 lUltimo = 0;
        // Waits for the row while another workstation holds it; a wait that ends
        // because the other committed is taken again at once, reading its number.
        const bool lTravou = TravarComEspera(
            [&] {
                FSQLSelect->Close();
                FSQLSelect->ParamByName(S("EmpresaId")).SetAsInteger(pEmpresaId);
                FSQLSelect->Open();
                lUltimo = FSQLSelect->Eof() ? 0 : FSQLSelect->FieldByName(S("ULTIMO_NUMERO")).AsInteger();
                FSQLSelect->Close();
            },
            EsperaPelaReserva);
        if (!lTravou)
            throw TExceptionReservaOcupada();
        const qint32 lProximo = lUltimo + 1;
        if (lProximo == 0)
            throw Exception(S("Operation aborted"));
        if (lProximo <= lMaior)
            throw TExceptionValidacao(S("A Serie ") + lSerie + S(" e numero: ") + QString::number(lProximo) +
                                      S(" informados nesta nota são menores que os utilizados na ultima nota impressa!"));
        FSQLUpdate->ParamByName(S("ULTIMO_NUMERO")).SetAsInteger(lProximo);
        FSQLUpdate->ParamByName(S("EmpresaId")).SetAsInteger(pEmpresaId);
        FSQLUpdate->ExecSQL();
        Transaction()->Commit();
        return lProximo;
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
}

qint32 TOtr_NotaFiscalNumero::ExecuteNumero(qint32 pEmpresaId, bool pScan, bool pNfce)
{
    int lTentativas = 5;
    for (;;) {
        try {
            return ReservaNumero(pEmpresaId, pScan, pNfce);
        } catch (const TExceptionReservaOcupada &) {
            // The row was waited for already: another try would only wait again.
            throw TExceptionValidacao(TextoFalha() + S("Outra estação está reservando o número da nota fiscal há mais "
                                                       "de %1 segundos. Nenhum número foi usado: tente novamente.")
                                                         .arg(EsperaPelaReserva / 1000));
        } catch (const TExceptionBancoDados &E) {
            if (E.ConexaoPerdida())
                throw TExceptionValidacao(TextoFalha() + S("A conexão com o banco de dados foi perdida. Nenhum número "
                                                           "foi usado: confira a rede e tente novamente."));
            QThread::msleep(EsperaEntreTentativas);
            if (--lTentativas == 0)
                throw TExceptionValidacao(TextoFalha() + S("Erro no banco de dados: ") + E.Message());
        } catch (const Exception &E) {
            // Each failed try waits its pause, the last one too, as the five tries always did.
            QThread::msleep(EsperaEntreTentativas);
            if (--lTentativas == 0)
                throw TExceptionValidacao(TextoFalha() + E.Message());
        }
    }
}
