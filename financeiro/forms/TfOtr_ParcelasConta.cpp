#include "financeiro/forms/TfOtr_ParcelasConta.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ComCtrls.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "financeiro/TOtr_ContaParcelaGerar.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

TPanel *Painel(TfOtr_ParcelasConta *pDono, const char *pNome, QBoxLayout *&pLayout, bool pLinha)
{
    auto *p = new TPanel(pDono);
    p->SetName(S(pNome));
    p->SetBevelOuter(bvNone);
    pLayout = pLinha ? static_cast<QBoxLayout *>(new QHBoxLayout(p)) : new QVBoxLayout(p);
    pLayout->setContentsMargins(0, 0, 0, 0);
    return p;
}

}  // namespace

TfOtr_ParcelasConta::TfOtr_ParcelasConta(TComponent *AOwner, TMov_Conta *pConta, TMov_ContaParcela *pParcelas,
                                         std::span<const TControleTela> pControles, bool pPagar)
    : TModal(AOwner)
{
    FConta = pConta ? pConta
                    : pPagar ? static_cast<TMov_Conta *>(TBase::Create<TMov_ContaPagar>(this))
                             : TBase::Create<TMov_ContaReceber>(this);
    FParcelas = pParcelas ? pParcelas : TBase::Create<TMov_ContaParcela>(FConta);
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    QBoxLayout *lLinhaComandos = nullptr, *lLinhaCabecalho = nullptr, *lLinhaValores = nullptr;
    TPanel *lComandos = Painel(this, "Pn_Comandos", lLinhaComandos, true);
    lLinhaComandos->addStretch(1);
    TPanel *lCabecalho = Painel(this, "Pn_Cabecalho", lLinhaCabecalho, false);
    auto *lPaginas = new TPageControl(this);
    lPaginas->SetName(S("PgCtrl_Principal"));
    TPanel *lValores = Painel(this, "Pn_Valores", lLinhaValores, false);
    lLayout->addWidget(lComandos);
    lLayout->addWidget(lCabecalho);
    lLayout->addWidget(lPaginas, 1);
    lLayout->addWidget(lValores);
    FConstrutor = new TConstrutorTela(this, pControles);
    FConstrutor->Conteiner(S("Pn_Comandos"), lComandos, lLinhaComandos, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Conteiner(S("Pn_Cabecalho"), lCabecalho, lLinhaCabecalho, 0, TPapelConteiner::Consulta);
    FConstrutor->Conteiner(S("Pn_Valores"), lValores, lLinhaValores, 0, TPapelConteiner::Consulta);
    FConstrutor->Paginas(lPaginas, TPapelConteiner::Consulta);
    FConstrutor->Fonte(QString(), FConta);
    FConstrutor->Fonte(S("FParcelas"), FParcelas);
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (Shift != Qt::NoModifier)
            return;
        if (Key == Qt::Key_Escape) {
            Key = 0;
            // A cell still being typed reaches its row first.
            if (FParcelas->DtSet()->State() == dsEdit || FParcelas->DtSet()->State() == dsInsert)
                FParcelas->Gravar();
            Sair();
        } else if (Key == Qt::Key_F10) {
            Key = 0;
            RefazerParcelas();
        }
    };
    resize(860, 480);
}

TfOtr_ParcelasConta::~TfOtr_ParcelasConta()
{
    delete FConstrutor;
}

QWidget *TfOtr_ParcelasConta::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfOtr_ParcelasConta::AoClicar(const char *pBotao, std::function<void()> pAcao)
{
    if (auto *b = qobject_cast<TButton *>(Controle(S(pBotao))))
        b->OnClick = [pAcao](QObject *) { pAcao(); };
}

void TfOtr_ParcelasConta::Gerar(TOtr_ContaParcelaGerar &pGerador)
{
    FGerando = true;
    try {
        pGerador.GeraParcelas();
    } catch (...) {
        FGerando = false;
        throw;
    }
    FGerando = false;
    FParcelas->DtSet()->First();
}
