#pragma once
#include "emission/TMov_NotaFiscalCorrecao.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

class TCns_NotaFiscalNFE;
class TOtr_NotaFiscalEletronicaCartaCorrecao;

// "Carta de Correção Eletrônica - CCe": the correction letters with their filters, a waiting
// letter typed and saved, "Enviar / Imprimir" sending it to SEFAZ (a sent one only prints),
// and the letter's registered event below its text. The invoice screen starts a letter
// for its invoice (gerarCartaCorrecaoAuto) or opens one of its list (GetCartaCorrecao).
class TfMov_NotaFiscalCorrecao : public TfCad_CadastroPadraoDe<TMov_NotaFiscalCorrecao, TCns_NotaFiscalCorrecao> {
    Q_OBJECT
public:
    explicit TfMov_NotaFiscalCorrecao(TComponent *AOwner);

    // A new letter for the invoice; nothing while a letter is being edited.
    void gerarCartaCorrecaoAuto(qint32 pNotaFiscalID);
    // The letter pID alone in the list, shown on "Principal"; nothing while editing.
    void GetCartaCorrecao(qint32 pID);

    void Novo() override;
    void Editar() override;
    void Excluir() override;
    void LimparPesquisa() override;
    void Btn_EnviarImprimirClick();
    void Btn_CadastrarNotaClick();

    TCns_NotaFiscalNFE *FCns_NtFiscalNFE = nullptr;
    TOtr_NotaFiscalEletronicaCartaCorrecao *FCCeEnvio = nullptr;

protected:
    void CarregarRegistro(qint32 pID) override;
    void DoShow() override;

private:
    void NovaCarta(qint32 pNotaFiscalID);
};
