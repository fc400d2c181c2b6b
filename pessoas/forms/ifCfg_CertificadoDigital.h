#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "StdCtrls.h"
#include "TForm.h"
#include "config/parameters/uTCad_CadastroCertificadoDigital.h"
#include "ui/cadastro/TDescricaoTela.h"

class TDFeSSL;
class TListaCertificados;
class QKeyEvent;
class QTableWidget;

// One certificate page of the per-company parameters: the company's
// certificates listed, and one added, changed or deleted with the page's own
// buttons ("Incluir", "Alterar", "Excluir", "Gravar", "Cancelar"). Rows are only
// posted here; they reach the database with the screen's company save. An A3
// certificate always comes from the certificate store; a file certificate has
// its path and password. The screen that holds two pages over one entity gives
// the second the suffix "2" ("DBCmbBox_CERT_MODELO2", "Btn_ItemNovo2", ...).
class TfCfg_CertificadoDigital : public TFrame {
    Q_OBJECT
public:
    TfCfg_CertificadoDigital(TComponent *AOwner, TCad_CadastroCertificadoDigital *pCertificado,
                             const QString &pSufixo = QString(), QWidget *AParent = nullptr);
    ~TfCfg_CertificadoDigital() override;

    // The screen's edit mode: outside it no button of the page acts.
    void SetModoEdicao(bool pEdicao);
    // Row-edit mode (true) or list mode (false).
    void HabilitaCertificado(bool a);
    bool EmEdicaoLinha() const { return FLinha; }

    // The certificate store the serial number is chosen from (the screen's NF-e
    // component's); without one the page uses its own over the program's store.
    void SetSSL(TDFeSSL *pSSL) { FSSL = pSSL; }
    // How a file is chosen: by default a file dialog filtered on "*.pfx"; empty: cancelled.
    std::function<QString()> EscolherArquivo;

    void Incluir();
    void Alterar();
    void Excluir();
    void Gravar();
    void Cancelar();
    // The serial-number choice (button or F5 of its edit); true when one was put in.
    bool CertificadoDigitalPesquisa();

    QWidget *Controle(const QString &pNome) const;

private:
    void RegraModelo();
    void RegraInstalado();
    QString Nome(const char *pNome) const;
    TDFeSSL *SSL();

    TCad_CadastroCertificadoDigital *FCertificado;
    QString FSufixo;
    std::vector<std::unique_ptr<QByteArray>> FNomes;
    std::vector<TControleTela> FLinhas;
    TConstrutorTela *FConstrutor = nullptr;
    TDFeSSL *FSSL = nullptr;
    std::unique_ptr<TDFeSSL> FSSLProprio;
    bool FModoEdicao = false;
    bool FLinha = false;
};

// The certificates of the store, to pick one by its serial number: Enter picks
// the current one, Esc none.
class TfCfg_SelecionarCertificado : public TForm {
    Q_OBJECT
public:
    TfCfg_SelecionarCertificado(TComponent *AOwner, const TListaCertificados &pLista);
    QString NumeroSerie() const;
    QTableWidget *Grd_Certificados;

    // The choice the page asks for; by default this dialog. Tests answer it.
    using TEscolher = std::function<QString(const TListaCertificados &)>;
    static TEscolher &Escolher();

protected:
    void keyPressEvent(QKeyEvent *AEvento) override;
};
