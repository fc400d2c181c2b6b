#pragma once
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <memory>

#include "BaseRelatorio.h"
#include "TAbsMemDataSet.h"
#include "TComponent.h"
#include "TForm.h"
#include "login/uT_PesquisaIni.h"
#include "relatorio/forms/RegistrarFormulariosRelatorio.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "relatorio/uTOtr_RelatorioDinamico.h"
#include "reports/TRelatorio.h"

// What the screen tests of the report windows share: a data module as report
// modules make them, keys pressed where the operator's focus is, and waiting
// for background work.
namespace TelasRelatorio {

// A report and its rows, owned by one component as a report module owns them.
class TModulo : public TComponent {
public:
    explicit TModulo(TComponent *AOwner, int pLinhas, const QByteArray &pLayout) : TComponent(AOwner)
    {
        Tabela.FieldDefs().Add(QStringLiteral("N"), ftInteger);
        Tabela.FieldDefs().Add(QStringLiteral("CLIENTE"), ftString, 60);
        Tabela.FieldDefs().Add(QStringLiteral("VALOR"), ftBCD, 2);
        Tabela.CreateDataSet();
        for (int i = 1; i <= pLinhas; ++i) {
            Tabela.Append();
            Tabela.Fields()[0]->SetAsInteger(i);
            Tabela.Fields()[1]->SetAsString(QStringLiteral("Cliente %1").arg(i, 4, 10, QLatin1Char('0')));
            Tabela.Fields()[2]->SetAsFloat(i * 1.5);
            Tabela.Post();
        }
        Tabela.First();
        Relatorio.LoadFromBytes(pLayout);
        if (TRelPipeline *p = Relatorio.PipelinePorNome(QStringLiteral("P")))
            p->SetDataSet(&Tabela);
    }
    ~TModulo() override
    {
        if (Liberados)
            ++*Liberados;
    }
    TAbsMemDataSet Tabela;
    TRelatorio Relatorio;
    int *Liberados = nullptr;
};

// 50 rows a page: the page count follows the rows.
inline QByteArray LayoutLista()
{
    return QByteArrayLiteral(R"zrl(zelnar-relatorio 1
relatorio nome="Lista" pipeline="P" {
  pipeline nome="P"
  banda tipo=cabecalho-pagina altura=10 {
    texto largura=150 altura=8 texto="Lista de clientes" tamanho=14 negrito=sim
  }
  banda tipo=detalhe altura=5 {
    texto largura=20 altura=5 campo="N"
    texto x=25 largura=100 altura=5 campo="CLIENTE"
    texto x=130 largura=50 altura=5 campo="VALOR" formato=",0.00" alinhamento=direita
  }
  banda tipo=rodape-pagina altura=8 {
    texto x=100 largura=90 altura=5 expressao="'Página ' + PAGINA + ' de ' + PAGINAS" alinhamento=direita
  }
  banda tipo=sumario altura=6 {
    texto x=25 largura=100 altura=5 expressao="'Total: ' + FORMATAR(',0.00', SOMA(VALOR))"
  }
}
)zrl");
}

// The operator works in one window at a time: it becomes the active one first.
inline void Tecla(QWidget *pJanela, Qt::Key pTecla, Qt::KeyboardModifiers pMod = Qt::NoModifier)
{
    if (QApplication::activeWindow() != pJanela->window())
        QApplication::setActiveWindow(pJanela->window());
    QWidget *f = QApplication::focusWidget();
    QTest::keyClick(f && pJanela->isAncestorOf(f) ? f : pJanela, pTecla, pMod);
    QApplication::processEvents();
}

template <class F>
bool Esperar(F pFeito, int pMs = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!pFeito() && t.elapsed() < pMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return pFeito();
}

template <class T>
QList<T *> Janelas()
{
    QList<T *> l;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w))
            l << t;
    return l;
}

// Frees the windows a test left open, previews still generating too.
inline void FecharJanelas()
{
    for (TForm *f : Janelas<TForm>()) {
        if (auto *v = dynamic_cast<TfRel_Visualizador *>(f))
            v->FCanClose = true;
        delete f;
    }
}

}  // namespace TelasRelatorio

// The database fixture with the report windows registered, a PESQUISA.INI of
// the test's own, and no window left open afterwards.
class BaseTelasRelatorio : public BaseRelatorio {
protected:
    void SetUp() override
    {
        BaseRelatorio::SetUp();
        if (HasFatalFailure())
            return;
        RegistrarFormulariosRelatorio();
        TOtr_Consulta::SetArquivo(FPastaTela.filePath(QStringLiteral("PESQUISA.INI")));
    }
    void TearDown() override
    {
        TelasRelatorio::FecharJanelas();
        TOtr_RelatorioDinamico::INICIALIZAR();
        BaseRelatorio::TearDown();
    }
    QTemporaryDir FPastaTela;
};
