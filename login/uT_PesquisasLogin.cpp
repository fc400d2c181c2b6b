/*
 * Holds one process-wide slot per lookup, returned by reference so that the installer can assign
 * it.
 */
#include "login/uT_PesquisasLogin.h"

TPesquisasLogin::TPesquisa &TPesquisasLogin::Funcionario()
{
    static TPesquisa p;
    return p;
}

TPesquisasLogin::TPesquisa &TPesquisasLogin::Usuario()
{
    static TPesquisa p;
    return p;
}

TPesquisasLogin::TPesquisa &TPesquisasLogin::PerfilUsuario()
{
    static TPesquisa p;
    return p;
}
