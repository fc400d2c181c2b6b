#pragma once
#include <QPointer>
#include <functional>

#include "DateUtils.h"
#include "StdCtrls.h"
#include "uT_TipoComumInterface.h"

class QMenu;
class QTimer;
class TImage;
class Tf_Log;
class TFrm_AtualizacaoItem;
class TOtr_AtualizacaoMeuSistema;

// "Meu Sistema" of the classic window: a header with "Atualizar", "Exibir" and
// "Padrão", and below it the panel items as boxes the operator drags, hides, shows
// and colours; each user's arrangement is stored by the items. Items refresh at most
// every 600 seconds unless forced, hidden ones never. A typed character other than
// Esc opens the screen search with it. At most one exists.
class TfOtr_AtualizacaoMeuSistema : public TForm, public IDashboard {
    Q_OBJECT
    Q_INTERFACES(IDashboard)
public:
    explicit TfOtr_AtualizacaoMeuSistema(TComponent *AOwner);
    ~TfOtr_AtualizacaoMeuSistema() override;

    static TfOtr_AtualizacaoMeuSistema *GetInstance();
    void Atualizar() override;
    void Btn_AtualizarClick();
    void Btn_ExibirClick();
    void Btn_ExibirTodosClick();
    void AdicionarItem(TFrm_AtualizacaoItem *pItem);
    void MenuVisibleItemClick(int pTag);
    // The item containers (Tag -2), in component order, and the item in each.
    QList<QWidget *> Containers() const;
    TFrm_AtualizacaoItem *ItemDe(QWidget *pContainer) const;
    TOtr_AtualizacaoMeuSistema *Controle() const { return FOtr_Controle; }
    Tf_Log *Log() const { return FLog; }

    // The clock of the refresh rule and the screen search (tests put their own).
    static std::function<TDateTime()> &Agora();
    static std::function<void(const QString &pTexto)> &AbrirPesquisa();

    TImage *Image = nullptr;
    TPanel *RzPanel1 = nullptr;
    TLabel *Lbl_Titulo = nullptr;
    TSpeedButton *Btn_Atualizar = nullptr;
    TSpeedButton *Btn_Exibir = nullptr;
    TSpeedButton *Btn_ExibirTodos = nullptr;
    QWidget *Pn_Principal = nullptr;
    QMenu *MenuVisible = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void DoClose(TCloseAction &Action) override;

private:
    TDateTime FUltimaAtualizacao = 0;
    QTimer *FFTimer = nullptr;
    TOtr_AtualizacaoMeuSistema *FOtr_Controle = nullptr;
    Tf_Log *FLog = nullptr;
};
