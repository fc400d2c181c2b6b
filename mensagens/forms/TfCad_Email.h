#pragma once
#include "mensagens/TCad_Email.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// "Configuração de E-Mails": the e-mail accounts. An SMTP account shows its
// login page with the connection tests; an OAuth 2.0 account shows whether its
// mailbox is linked. The stored password is never shown: the field stays empty
// and a blank one on an existing account keeps what is stored.
class TfCad_Email : public TfCad_CadastroPadraoDe<TCad_Email, TCns_Email> {
    Q_OBJECT
public:
    explicit TfCad_Email(TComponent *AOwner);

    void Excluir() override;
    void TestarConexao();
    void TestarConexaoPadrao();
    // The OAuth link: authorise, unlink, switch and a test message.
    void Autenticar();
    void Sair();
    void TrocarConta();
    void EmailTeste();

    bool PaginaOAuth() const;

protected:
    void CarregarRegistro(qint32 pID) override;
    void HabilitaForm(bool pEdicao) override;
    void AntesDeGravar() override;
    // An OAuth account saved without its link goes on to the browser's consent.
    void DepoisDeGravar() override;

private:
    void PaginaAutenticacao();
    void Paineis();
    void ProvedorMudou();
};
