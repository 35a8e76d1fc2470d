"""Expands compact level descriptions into level scenes."""
