#pragma once
#include "StdCtrls.h"
#include "TForm.h"
#include "ui/cadastro/TDescricaoTela.h"

class QTabWidget;
class TCfg_Parametro;
class TCad_CoresSistemaParametros;
class TOtr_ParametroPesquisa;
class TfOtr_ParametroPesquisa;

// "Parametros Gerais": the installation-wide parameters the single PARAMETROS
// row keeps, on five pages, in view mode until "Editar [F3]". Every parameter
// has a help button and an entry in the parameter search (F12), which selects
// its pages and flashes it. Saved values reach the program at its next start.
class TfCfg_Parametro : public TForm {
    Q_OBJECT
public:
    explicit TfCfg_Parametro(TComponent *AOwner);
    ~TfCfg_Parametro() override;

    TCfg_Parametro *Parametro() const { return FCad_Parametro; }
    TOtr_ParametroPesquisa *ParametroPesquisa() const { return FParametroPesquisa; }
    bool EmEdicao() const;
    template <class T = QWidget>
    T *Controle(const char *pNome) const
    {
        return dynamic_cast<T *>(FConstrutor.Controle(QLatin1String(pNome)));
    }

    void Btn_EditarClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void BitBtn_PesquisaParametrosClick();
    void Btn_ImgClick();
    void Btn_ExcluirLogoClick();
    void RzBtn_EstiloClick();
    // The logo from a file; a missing file changes nothing.
    void CarregarLogo(const QString &pArquivo);

    // How the search dialog is shown (tests drive it before it closes).
    static std::function<void(TfOtr_ParametroPesquisa *)> &MostrarPesquisa();

    TButton *Btn_Editar = nullptr;
    TButton *Btn_Gravar = nullptr;
    TButton *Btn_Cancelar = nullptr;
    TButton *BitBtn_PesquisaParametros = nullptr;
    QTabWidget *PgCtrl_Parametros = nullptr;
    QTabWidget *PgCrtl_Geral = nullptr;

protected:
    void DoShow() override;

private:
    void HabilitaEdicao(bool pEnabled);
    void AbrePesquisaParametros();
    void RegistraParametrosPesquisa();
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

    TConstrutorTela FConstrutor;
    TCfg_Parametro *FCad_Parametro = nullptr;
    TCad_CoresSistemaParametros *FCadCores = nullptr;
    TOtr_ParametroPesquisa *FParametroPesquisa = nullptr;
};
