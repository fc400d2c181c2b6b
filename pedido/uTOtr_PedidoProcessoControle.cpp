#include "pedido/uTOtr_PedidoProcessoControle.h"

#include <QDateTime>
#include <memory>
#include <vector>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TField.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "pedido/TMov_Pedido.h"
#include "uT_TipoComumException.h"
#include "enums/TControleProcessoVenda.h"
#include "enums/TStatusControleProcessoVenda.h"
#include "enums/TTipoControleProcessoVenda.h"

TOtr_PedidoProcessoControle *TOtr_PedidoProcessoControle::FInstancia = nullptr;

namespace {

bool Nulo(const Variant &v)
{
    return v.IsNull() || v.IsEmpty();
}

}  // namespace

TOtr_PedidoProcessoControle::TOtr_PedidoProcessoControle()
{
    if (FInstancia)
        throw TExceptionErroInterno(QStringLiteral("Violação de padrão singleton!"));
    FInstancia = this;
}

TOtr_PedidoProcessoControle::~TOtr_PedidoProcessoControle()
{
    if (FInstancia == this)
        FInstancia = nullptr;
}

TOtr_PedidoProcessoControle &TOtr_PedidoProcessoControle::Instancia()
{
    if (!FInstancia)
        static TOtr_PedidoProcessoControle lUnica;
    return *FInstancia;
}

// Only the two step columns change: the order's other rules (a settled order is
// not edited, its customer is checked again) have nothing to say about a step,
// and the trigger writes the step row from these two.
void TOtr_PedidoProcessoControle::Escrever(const Variant &pPedidoID, int pProcesso, int pStatus, bool pSomenteStatus)
{
    if (Nulo(pPedidoID))
        return;
    TAbsTransaction t(TBaseDadosPadrao::BD(), QStringLiteral("TOtr_PedidoProcessoControle"));
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        if (pSomenteStatus) {
            q.SQL().SetText(QStringLiteral("update PEDIDO set PROCESSO_STATUS = :PROCESSO_STATUS\r"
                                           "where ID = :ID and PROCESSO_ATUAL = :PROCESSO_ATUAL"));
        } else {
            q.SQL().SetText(QStringLiteral("update PEDIDO set PROCESSO_ATUAL = :PROCESSO_ATUAL, "
                                           "PROCESSO_STATUS = :PROCESSO_STATUS\rwhere ID = :ID"));
        }
        q.ParamByName(QStringLiteral("PROCESSO_ATUAL")).SetAsInteger(pProcesso);
        q.ParamByName(QStringLiteral("PROCESSO_STATUS")).SetAsInteger(pStatus);
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(pPedidoID.AsInteger());
        q.ExecSQL();
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
}

void TOtr_PedidoProcessoControle::IniciarPedidoProcesso(const Variant &FPedidoID, TTipoControleProcessoVenda FProcesso)
{
    Escrever(FPedidoID, int(FProcesso), int(TSitCtrlPrVn_Iniciado), false);
}

void TOtr_PedidoProcessoControle::FinalizarPedidoProcesso(const Variant &FPedidoID, TTipoControleProcessoVenda FProcesso)
{
    Escrever(FPedidoID, int(FProcesso), int(TSitCtrlPrVn_Finalizado), false);
}

void TOtr_PedidoProcessoControle::UpdatePedidoProcesso(const Variant &FPedidoID, TTipoControleProcessoVenda FProcesso,
                                                       TStatusControleProcessoVenda FProcessoStatus)
{
    Escrever(FPedidoID, int(FProcesso), int(FProcessoStatus), false);
}

void TOtr_PedidoProcessoControle::UpdatePedidoProcessoStatus(const Variant &FPedidoID,
                                                             TTipoControleProcessoVenda FProcesso,
                                                             TStatusControleProcessoVenda FProcessoStatus)
{
    Escrever(FPedidoID, int(FProcesso), int(FProcessoStatus), true);
}

template <class F>
void TOtr_PedidoProcessoControle::Voltar(const Variant &pPedidoID, F pEscolher, TAbsTransaction *pTrans)
{
    if (Nulo(pPedidoID))
        return;
    const qint32 lPedido = pPedidoID.AsInteger();
    std::unique_ptr<TAbsTransaction> lPropria;
    if (!pTrans)
        lPropria = std::make_unique<TAbsTransaction>(TBaseDadosPadrao::BD(),
                                                     QStringLiteral("TOtr_PedidoProcessoControle.Voltar"));
    TAbsTransaction &t = pTrans ? *pTrans : *lPropria;
    TAbsDataBase *lBase = t.AbsDataBase();
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select P.PROCESSO_ATUAL, P.PROCESSO_STATUS from PEDIDO P where P.ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(lPedido);
        q.Open();
        if (q.Eof()) {
            t.Commit();
            return;
        }
        const TLinha lAtual{q.FieldByName(QStringLiteral("PROCESSO_ATUAL")).AsInteger(),
                            q.FieldByName(QStringLiteral("PROCESSO_STATUS")).AsInteger()};
        q.Close();
        // Rows of one instant come back by their key, so the latest written is first.
        q.SQL().SetText(QStringLiteral("select SLP.*\rfrom PEDIDO_STATUS_LOG SLP\r"
                                       "where SLP.TIPO               =  :TIPO\r"
                                       "  and SLP.FK_PEDIDO          =  :FK_PEDIDO\r"
                                       "ORDER BY SLP.DATA_HORA DESC, SLP.ID DESC"));
        q.ParamByName(QStringLiteral("TIPO")).SetAsInteger(3);
        q.ParamByName(QStringLiteral("FK_PEDIDO")).SetAsInteger(lPedido);
        q.Open();
        std::vector<TLinha> lLinhas;
        for (; !q.Eof(); q.Next())
            lLinhas.push_back({q.FieldByName(QStringLiteral("STATUS")).AsInteger(),
                               q.FieldByName(QStringLiteral("PROCESSO_STATUS")).AsInteger()});
        q.Close();
        const int r = lLinhas.empty() ? -1 : pEscolher(lLinhas, lAtual);
        if (r >= 0) {
            const TLinha R = lLinhas.at(r);
            lBase->ExecuteSQL(
                &t,
                QStringLiteral("DELETE FROM PEDIDO_STATUS_LOG PS where PS.FK_PEDIDO = :FK_PEDIDO and Tipo = :Tipo and "
                               "STATUS = :STATUS "),
                {Variant(lPedido), Variant(3), Variant(lAtual.Status)});
            lBase->ExecuteSQL(
                &t, QStringLiteral("update PEDIDO set PROCESSO_ATUAL = :PROCESSO_ATUAL, PROCESSO_STATUS = :PROCESSO_STATUS "
                                   "where ID = :ID"),
                {Variant(R.Status), Variant(R.ProcessoStatus), Variant(lPedido)});
        }
        t.Commit();
    } catch (...) {
        // A walk-back that fails leaves the order where it stood, without a word.
        t.Rollback();
    }
}

namespace {

// Passes over the rows of pProcesso at the top; the oldest row when they run out.
int PrimeiroDeOutro(const std::vector<int> &pStatus, int pProcesso)
{
    for (int i = 0; i < int(pStatus.size()); ++i)
        if (pStatus[i] != pProcesso)
            return i;
    return int(pStatus.size()) - 1;
}

template <class L>
std::vector<int> Status(const L &pLinhas)
{
    std::vector<int> r;
    for (const auto &l : pLinhas)
        r.push_back(l.Status);
    return r;
}

template <class L>
int SeguinteSeIgual(const L &pLinhas, int pProcesso, int pEstado)
{
    if (pLinhas.front().Status == pProcesso && pLinhas.front().ProcessoStatus == pEstado)
        return pLinhas.size() > 1 ? 1 : int(pLinhas.size()) - 1;
    return 0;
}

}  // namespace

void TOtr_PedidoProcessoControle::VoltarProcessoAnterior(const Variant &FPedidoID)
{
    Voltar(FPedidoID, [](const std::vector<TLinha> &l, const TLinha &a) {
        return SeguinteSeIgual(l, a.Status, a.ProcessoStatus);
    });
}

void TOtr_PedidoProcessoControle::VoltarProcessoAnterior(const Variant &FPedidoID, TTipoControleProcessoVenda FProcesso)
{
    Voltar(FPedidoID, [FProcesso](const std::vector<TLinha> &l, const TLinha &) {
        if (l.front().Status != int(FProcesso))
            return -1;
        return PrimeiroDeOutro(Status(l), int(FProcesso));
    });
}

void TOtr_PedidoProcessoControle::VoltarProcessoAnterior(const Variant &FPedidoID, TTipoControleProcessoVenda FProcesso,
                                                         TStatusControleProcessoVenda FProcessoStatus,
                                                         bool pVoltarProcesso, TAbsTransaction *pTrans)
{
    Voltar(
        FPedidoID,
        [=](const std::vector<TLinha> &l, const TLinha &) {
            if (pVoltarProcesso)
                return PrimeiroDeOutro(Status(l), int(FProcesso));
            return SeguinteSeIgual(l, int(FProcesso), int(FProcessoStatus));
        },
        pTrans);
}

void TOtr_PedidoProcessoControle::ReiniciarProcesso(const Variant &FPedidoID, TAbsTransaction *FTrans)
{
    if (Nulo(FPedidoID))
        return;
    const qint32 lPedido = FPedidoID.AsInteger();
    std::unique_ptr<TMov_Pedido> p(TBase::Create<TMov_Pedido>(FTrans));
    p->LoadFromDB({Variant(lPedido)});
    const auto C = [&p](const char *c) { return p->Campo(QLatin1String(c)); };
    if (C("STATUS")->AsInteger() == 3)
        throw TExceptionValidacao(QStringLiteral("Não é possível reiniciar o processo de pedidos cancelados!"));
    if (C("ENTREGA_STATUS")->AsInteger() != 0)
        throw TExceptionValidacao(
            QStringLiteral("Há entrega ligada a esse pedido, por favor exclua antes de reiniciar os processos"));
    TAbsDataBase *lBase = FTrans->AbsDataBase();
    lBase->ExecuteSQL(FTrans, QStringLiteral("DELETE FROM PEDIDO_STATUS_LOG WHERE TIPO = 3 and FK_PEDIDO = ?"),
                      {Variant(lPedido)});
    lBase->ExecuteSQL(FTrans,
                      QStringLiteral("DELETE FROM PEDIDO_SEPARACAO_ITEM PSI WHERE PSI.FK_PEDIDO_SEPARACAO IN "
                                     "(SELECT PS.ID FROM PEDIDO_SEPARACAO PS where PS.FK_PEDIDO = :FK_PEDIDO)"),
                      {Variant(lPedido)});
    lBase->ExecuteSQL(FTrans, QStringLiteral("DELETE FROM PEDIDO_SEPARACAO PS where PS.FK_PEDIDO = :FK_PEDIDO"),
                      {Variant(lPedido)});
    lBase->ExecuteSQL(FTrans, QStringLiteral("DELETE FROM PEDIDO_CONFERENCIA PC where PC.FK_PEDIDO = :FK_PEDIDO"),
                      {Variant(lPedido)});
    const qint32 lUsuario = DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->ID : 0;
    // Step and state will not change, so the trigger writes no row: the restart writes its own.
    if (C("PROCESSO_ATUAL")->AsInteger() == int(TTpCtrlPrVn_ProcessoInicial) && C("PROCESSO_STATUS")->AsInteger() == 1)
        lBase->ExecuteSQL(FTrans,
                          QStringLiteral("INSERT INTO PEDIDO_STATUS_LOG\r  (ID,   FK_PEDIDO, DATA_HORA,         TIPO,  "
                                         "STATUS,  FK_USUARIO,  FK_PEDIDO_SITUACAO,  PROCESSO_STATUS)\rVALUES\r  "
                                         "(gen_id(GEN_PED_STATUS_LOG, 1), :FK_PEDIDO, CURRENT_TIMESTAMP, :TIPO, :STATUS, "
                                         ":FK_USUARIO, :FK_PEDIDO_SITUACAO, :PROCESSO_STATUS)"),
                          {Variant(lPedido), Variant(3), Variant(0),
                           lUsuario ? Variant(lUsuario) : Variant::Null(), C("FK_PEDIDO_SITUACAO")->AsVariant(),
                           Variant(1)});
    p->Editar();
    C("STATUS")->SetAsInteger(1);
    C("PROCESSO_ATUAL")->SetAsInteger(0);
    C("PROCESSO_STATUS")->SetAsInteger(1);
    C("STATUS_LIBFINAN")->SetAsInteger(0);
    C("DATA_HORA_LIBFINAN")->SetAsVariant(Variant::Null());
    C("FK_USUARIO_LIBFINAN")->SetAsVariant(Variant::Null());
    C("ENTREGA_STATUS")->SetAsInteger(0);
    TSysCfgEmpresa *lEmpresa = GSysCfg() ? GSysCfg()->Empresa(C("FK_EMPRESA")->AsInteger()) : nullptr;
    if (lEmpresa && lEmpresa->Venda()->ControlaProcessoVenda == TCtrlPrVn_Sim) {
        const QString lNome = DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->Nome : QString();
        C("MOTIVO_CANCELAMENTO")->SetAsString(C("MOTIVO_CANCELAMENTO")->AsString() + QStringLiteral("\n\r") +
                                              QStringLiteral("Processo de Venda reiniciado às ") +
                                              QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                                              QStringLiteral(" pelo usuário: ") + lNome);
    }
    p->Gravar();
    p->SendToDB();
}

QList<TPedidoLog> TOtr_PedidoProcessoControle::GetPedidoLogListaTiposIgnorados(qint32 pPedidoID)
{
    QList<TPedidoLog> r;
    TAbsTransaction t(TBaseDadosPadrao::BD(), QStringLiteral("TOtr_PedidoProcessoControle.Log"));
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select SLP.*\rfrom PEDIDO_STATUS_LOG SLP\rwhere SLP.TIPO in ( 4)\r"
                                       "  and SLP.FK_PEDIDO = :FK_PEDIDO\rorder by SLP.DATA_HORA desc, SLP.ID desc"));
        q.ParamByName(QStringLiteral("FK_PEDIDO")).SetAsInteger(pPedidoID);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const auto F = [&q](const char *c) { return q.FieldByName(QLatin1String(c)).AsVariant(); };
            TPedidoLog l;
            l.ID = F("ID").AsInteger();
            l.FK_Pedido = F("FK_PEDIDO");
            l.DataHora = F("DATA_HORA");
            l.Tipo = F("TIPO").AsInteger();
            l.Status = F("STATUS").AsInteger();
            l.FK_Usuario = F("FK_USUARIO");
            l.FK_PedidoSituacao = F("FK_PEDIDO_SITUACAO");
            l.ProcessoStatus = F("PROCESSO_STATUS");
            l.EmailEnviado = q.FieldByName(QStringLiteral("EMAIL_ENVIADO")).AsString();
            l.Observacao = F("OBSERVACAO");
            l.WhatsAppEnviado = q.FieldByName(QStringLiteral("WHATSAPP_ENVIADO")).AsString();
            r.append(l);
        }
        q.Close();
        t.Commit();
    } catch (...) {
        t.Rollback();
    }
    return r;
}
