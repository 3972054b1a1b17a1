// Placeholder: the harness options land with the shell.
