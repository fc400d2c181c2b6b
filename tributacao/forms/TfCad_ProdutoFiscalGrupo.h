#pragma once
#include "tributacao/TCad_ProdutoFiscalGrupo.h"
#include "tributacao/TOtr_GrupoFiscalAtualizado.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

class QComboBox;

// "Cadastro de Grupo Fiscal": the product fiscal groups. A new group may give
// every product a fiscal row, copied from another group or from the default
// taxes typed in "Valores Padrões"; that runs once the group is saved.
class TfCad_ProdutoFiscalGrupo : public TfCad_CadastroPadraoDe<TCad_ProdutoFiscalGrupo, TCns_ProdutoFiscalGrupo> {
    Q_OBJECT
public:
    explicit TfCad_ProdutoFiscalGrupo(TComponent *AOwner);

    TCns_ProdutoFiscalGrupo *const FCns_GrupoFiscalCopia;
    TOtr_GrupoFiscalAtualizado *const FOtr_GrupoFiscalAtualizado;

    void Novo() override;
    void Gravar() override;
    void Excluir() override;
    void Pesquisar() override;
    void LimparPesquisa() override;

protected:
    void HabilitaForm(bool pEdicao) override;

private:
    QComboBox *Combo(const char *pNome) const;
    QString Texto(const char *pNome) const;
    void SetTexto(const char *pNome, const QString &pTexto);
    void TributacaoMudou();
    void ResetarPainel();
    void PreencherOperacao();
    // The source group typed or picked: its name, or the edit emptied.
    void GrupoCopiaSaiu();
    // An ICMS or FCP code typed or picked: its name, or the edit emptied.
    void TabelaSaiu(const char *pEdit, const char *pRotulo, QString (*pTexto)(const Variant &));
    void CopiarOrigem();

    qint32 FGrupoFiscalCopiaID = 0;
    bool FCopiarOrigemMercadoria = false;
};
