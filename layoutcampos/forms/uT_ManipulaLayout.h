#pragma once
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "TControlBase.h"
#include "layoutcampos/uT_LayoutCamposDocumento.h"

class TForm;
class TfOtr_ManipulaLayoutBotoes;
class TfOtr_ManipulaLayoutRemovidos;

// The field layout of one screen: the stored layout applied once the screen is
// shown (bounds, visibility, enabled state, initial values, tab order), and the
// editing mode in which an operator holding Func_ManipulaCampos moves, resizes,
// hides and presets the screen's fields and saves the result.
//
// The object watches the form's controls through event filters, so the
// controls' own mouse handlers keep running outside editing mode; inside it,
// presses, drags and keys on them belong to the editor. A field the operator
// moves leaves its place in the screen's Qt layout to a spacer of its size, so
// the fields around it stay where they were.
class T_ManipulaLayout : public TObjectComponent {
    Q_OBJECT
public:
    // Edit state of one control while the editing mode is open.
    struct TRecord {
        bool Enabled = true;
        bool ReadOnly = false;
        int Left = 0, Width = 0, Heigth = 0, Top = 0;
        bool Visible = true;
        bool NewEnabled = true;
        bool Modificado = false;
        QString ValorPadrao;
    };

    T_ManipulaLayout(TComponent *pOwner, TForm *pFormPai, const QStringList &pObrigatorios, const QString &pFileName,
                     bool pShowValorDefault);
    ~T_ManipulaLayout() override;

    // "FS_" and the class name, cut to 50 characters (dynamic reports: the form's name).
    static QString Identificador(TForm *pForm);
    // The form's layout object, made on first use (owned by the form).
    static T_ManipulaLayout *DoFormulario(TForm *pForm);
    // Report screens that offer the editor on their own button.
    static bool HabilitaEditar(TForm *pForm);
    // A report screen that offers the editor gets a bottom bar with the pen
    // button "Btn_ConfigAdicional" and its layout applied at once.
    static void InicializarForm(TForm *pFormPai);
    // Whether the current user may edit layouts (replaceable by tests).
    static std::function<bool()> &VerificarPermissao();

    // Opens the editing mode; TExceptionValidacao "Usuário sem permissão!" without the right.
    void EditarClick(QObject *Sender = nullptr);
    // Takes over the controls' events and applies the stored layout, once.
    void Resetar();
    bool Inicializado() const { return FInicializado; }
    bool Editando() const { return FEditando; }
    QString FileName() const { return FFileName; }
    const QStringList &ListaObrigatorios() const { return FListaObrigatorios; }
    void SetListaObrigatorios(const QStringList &pLista) { FListaObrigatorios = pLista; }
    const TLayoutJson &Documento() const { return FJson; }

    // The editing operations (the toolbar's, and what the mouse does on the screen).
    void Selecionar(QWidget *pControle);
    QWidget *Selecionado() const { return FSelectedComponent; }
    void Remover();
    void ListarRemovidos();
    void ExibirRemovido(QWidget *pControle);
    void AplicarTabOrder();
    void AplicarValorInicial();
    void AplicarEnabled();
    void Gravar();
    void Cancelar();
    void RestaurarPadrao();
    const QList<QPointer<QWidget>> &ListaInvisivel() const { return FListaInvisivel; }
    const TRecord *Registro(QWidget *pControle) const;

    TfOtr_ManipulaLayoutBotoes *EditModal() const { return FEditModal; }
    TfOtr_ManipulaLayoutRemovidos *ListaRemoveForm() const { return FListaRemoveForm; }
    // The four resize handles: left, right, top, bottom.
    QWidget *Alca(int pIndice) const { return FAlcas[pIndice]; }

    // A windowed control's position in the tab order among its siblings.
    static int TabOrder(QWidget *pControle);
    static void SetTabOrder(QWidget *pControle, int pOrdem);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    enum TAlca { AlcaEsquerda, AlcaDireita, AlcaTopo, AlcaBase };
    QList<QWidget *> Participantes() const;
    bool Participa(QWidget *w) const;
    void AssumirEventos();
    void AplicarElemento(const TLayoutJson &e, QList<QPair<int, QWidget *>> &pOrdens);
    void ValorInicial(QWidget *w, const QString &pValor);
    void SetGeometria(QWidget *w, const QRect &r);
    void Soltar(QWidget *w);
    void PosicionarAlcas();
    void EsconderAlcas();
    void Devolver(bool pGeometria);
    void Encerrar();
    bool EventoDaAlca(int pAlca, QEvent *pEvento);
    bool EventoDoControle(QWidget *w, QEvent *pEvento);

    QString FFileName;
    QPointer<TForm> FFormPai;
    // Its address alone, for the event filter: a form being destroyed still sends
    // events, and is no longer a TForm then.
    const QObject *FFormObjeto = nullptr;
    QStringList FListaObrigatorios;
    bool FShowValorDefault = true;
    TfOtr_ManipulaLayoutBotoes *FEditModal = nullptr;
    TfOtr_ManipulaLayoutRemovidos *FListaRemoveForm = nullptr;
    QList<QWidget *> FOrdemComponentes;
    QHash<QWidget *, TRecord> FListaComponents;
    QList<QPointer<QWidget>> FListaInvisivel;
    QHash<QObject *, QWidget *> FAssumidos;  // a control, or a widget inside it -> the control
    QHash<QWidget *, QPointer<QWidget>> FLugares;  // a control out of its layout -> the spacer left there
    QList<QWidget *> FSoltosNaEdicao;
    QPointer<QWidget> FSelectedComponent;
    QWidget *FAlcas[4] = {};
    QRect FGeometriaInicial;
    TLayoutJson FJson = TLayoutJson::array();
    QPoint MouseDownPos, MouseDownPosAumento;
    bool DragEnabled = false;
    int FAumentando = -1;
    bool FInicializado = false;
    bool FAplicacaoAgendada = false;
    bool FEditando = false;
};
